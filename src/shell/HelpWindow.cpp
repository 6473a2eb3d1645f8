/*
 * Builds a top-level window filled by a single text browser and shows a local guide page in it on
 * request, reloading only when the requested file differs from the page already shown.
 */
#include "shell/HelpWindow.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(Caption);
    txtGuide = new QTextBrowser(this);
    txtGuide->setObjectName(QStringLiteral("txtGuide"));
    txtGuide->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtGuide);
    resize(760, 640);
}

void HelpWindow::showGuide(const QString& path)
{
    const QUrl page = QUrl::fromLocalFile(path);
    if (txtGuide->source() != page)
        txtGuide->setSource(page);
    show();
    raise();
    activateWindow();
}

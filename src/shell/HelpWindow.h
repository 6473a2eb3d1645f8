#pragma once

#include <QWidget>

class QTextBrowser;

// The user guide in the program's own window, a text browser over the guide's
// pages: help works on a desktop without a web browser. The guide's own links
// stay here; web and mail addresses go to the desktop's handler.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    static inline const QString Caption = QStringLiteral("Tolvaris Help");

    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the page at path (the guide's index) and brings the window up.
    void showGuide(const QString& path);

    QTextBrowser* txtGuide = nullptr;
};

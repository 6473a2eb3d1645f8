#pragma once

#include <QFont>

#include <memory>

class QFontDialog;
class QWidget;

// The font dialog of the options' Font page, open on the face the text is drawn
// in now and in its style. A face the desktop lacks ("Courier New" on Linux) is
// drawn in a substitute, and a dialog asked for a missing face opens on the
// first style it lists (an oblique one), which OK would then store; so the
// dialog opens on the substitute, and a fixed-pitch choice on a fixed-pitch
// family, in the regular face unless the font is bold or italic.
namespace FontChoiceDialog {

QFont startFont(const QFont& current, bool fixedPitchOnly);
std::unique_ptr<QFontDialog> create(const QFont& current, bool fixedPitchOnly, QWidget* parent);

} // namespace FontChoiceDialog

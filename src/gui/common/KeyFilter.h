#pragma once
// Key filters on edit boxes: a typed character the rule refuses is eaten, and the caller is told (to beep); a
// decimal field takes the point as its comma.
#include <QObject>
#include <functional>

#include "core/ports/Ports.h"

class QLineEdit;

namespace brenvoll::ui {

class KeyFilter : public QObject {
    Q_OBJECT
  public:
    // accept(ch) decides for every typed character; control keys (arrows, delete, shortcuts) always pass,
    // backspace is asked as '\b'.
    KeyFilter(QObject* parent, std::function<bool(QChar)> accept, std::function<void()> refused);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<bool(QChar)> accept_;
    std::function<void()> refused_;
};

// The point typed into the decimal field (the numeric keypad's decimal key included) goes on as the comma,
// and the field's own key filter, validator or mask judges that comma. Call it after installing the field's
// filter: the filter installed last sees a key first.
void takePointAsComma(QLineEdit* field);

// A count field: digits and backspace only; any other key beeps.
void takeCountKeys(QLineEdit* field, Prompter& prompter);
// A text field: a letter the code page cannot hold beeps rather than being changed on the way in.
void refuseUnholdableKeys(QLineEdit* field, Prompter& prompter);

}  // namespace brenvoll::ui

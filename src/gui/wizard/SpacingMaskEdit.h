#pragma once
#include <QLineEdit>
#include <functional>

namespace brenvoll::ui {

// An edit box with the fixed mask "9,99": one digit, a comma, two digits. A typed digit overwrites the next
// digit position and steps over the comma; a deleted position shows "0". The user cannot type anything else.
class SpacingMaskEdit : public QLineEdit {
    Q_OBJECT
  public:
    // refused: a key the mask does not take (to beep).
    SpacingMaskEdit(const char* name, QWidget* parent, std::function<void()> refused);

  signals:
    // The user changed the text (never emitted when the text stays the same).
    void maskedTextEdited(const QString& text);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    std::function<void()> refused_;
};

}  // namespace brenvoll::ui

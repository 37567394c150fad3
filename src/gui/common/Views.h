#pragma once
// How the program's lists and trees behave beyond what the toolkit does by default.
#include <QAbstractItemView>
#include <QFocusEvent>

namespace brenvoll::ui {

// A list or tree whose getting the focus does not make a row current: only a click or a key chooses. By
// default a view that gets the focus by the keyboard makes its first row current, which would run the row's
// operation although the user chose nothing.
template <typename View>
class NoPickOnFocus : public View {
  public:
    using View::View;

  protected:
    void focusInEvent(QFocusEvent* event) override {
        if (this->currentIndex().isValid()) return View::focusInEvent(event);
        QAbstractScrollArea::focusInEvent(event);
        this->viewport()->update();
    }
};

// The text a row of a list stands for when the list shows it in columns: what the list holds, and what the
// driver's dump prints.
inline constexpr int kDisplayLineRole = Qt::UserRole + 1;

// The chosen row stays highlighted as when the view has the focus, also while the focus is elsewhere.
void keepHighlightWithoutFocus(QAbstractItemView* view);

}  // namespace brenvoll::ui

#pragma once
// An edit box's input rule kept in the logic: a change that would break it is refused as the user types.
#include <QValidator>
#include <functional>

namespace brenvoll::ui {

class RuleValidator : public QValidator {
  public:
    // fits(text) decides for the whole text the edit box would hold after the change.
    RuleValidator(QObject* parent, std::function<bool(const QString&)> fits)
        : QValidator(parent), fits_(std::move(fits)) {}
    State validate(QString& input, int&) const override { return fits_(input) ? Acceptable : Invalid; }

  private:
    std::function<bool(const QString&)> fits_;
};

}  // namespace brenvoll::ui

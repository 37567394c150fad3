#pragma once
#include <QAbstractListModel>
#include <string>
#include <vector>

namespace brenvoll::ui {

// A wizard list as a read-only list model: one row per entry of the logic's vector, converted when painted.
class WizardListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    WizardListModel(const std::vector<std::string>* entries, QObject* parent = nullptr)
        : QAbstractListModel(parent), entries_(entries), shown_(*entries) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // After an operation: resets the view only when the entries changed, so the user's selection stays on a
    // list the operation left alone. True when they changed.
    bool refresh();

  private:
    const std::vector<std::string>* entries_;
    std::vector<std::string> shown_;  // what the view shows, kept apart so a change in the logic is noticed
};

}  // namespace brenvoll::ui

#pragma once
#include <QGroupBox>

#include "core/wizard/StepThree.h"

namespace brenvoll::ui {

class WizardView;

// Step 3's load check beside the spacing: the cable load field Ed_CableLoad, the note that refuses a typed
// load, and the labels LoadCheck_Tray, LoadCheck_Hanger and LoadCheck_MaxSpacing. The texts come from the
// wizard's control states, which it makes again after every operation; the panel never blocks anything.
class LoadCheckPanel : public QGroupBox {
    Q_OBJECT
  public:
    LoadCheckPanel(WizardView& view, wizard::StepThree& step, QWidget* parent);
};

}  // namespace brenvoll::ui

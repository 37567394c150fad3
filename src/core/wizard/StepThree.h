#pragma once
// Step 3 of the route wizard: the spacing and the hanger count, the chain of hanger choices down to the kit,
// the hanger's confirmation with its fixing, the step's cancels, and the load check beside the spacing.
// Its operations are in StepThreeChoice.cpp (spacing and hanger choice), StepThreeHanger.cpp (the hanger
// kit), StepThreeFixing.cpp (fixings and the cancels) and StepThreeLoad.cpp (the load check).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/Decimal.h"
#include "core/wizard/LoadCheck.h"
#include "core/wizard/StepParts.h"

namespace brenvoll::wizard {

class StepThree : private StepParts {
  public:
    StepThree(WizardState& state, WizardCatalog& catalog);

    void MaskEd_31Change(std::string_view typed);
    void ComBox_Vid_KrepChange();
    void ComBox_31Change();
    void ComBox_Vid_PodvesClick();
    void ComBox_Vid_PodvesChange();
    void ComBox_Kons_SpClick();
    void ComBox_Kons_SpChange();
    void ComBox_Shp_LChange();
    void ComBox_ProfilChange();
    void ComBox_Prof_LClick();
    void TV_Pict31Click(std::optional<size_t> row);
    void OK_31Click();
    void TV_Pict32Click(std::optional<size_t> row);
    void OK_33Click();
    void Otmena_31Click();
    void But_Verch_31Click();
    void But_Nazad_3Click();
    // The load check: the cable load typed into Ed_CableLoad, and the panel's labels made again from the
    // tray, cover and hanger chosen, the spacing and the cable load. It changes nothing else and never stops
    // an operation; the window refreshes it after every operation.
    void Ed_CableLoadChange(std::string_view typed);
    void LoadCheckRefresh();

  private:
    // The hanger confirmation. replay: the fixing was taken back, so an assembled hanger's kit comes from the
    // saved copy TV_Norm_Soed3D and the take-back decides the buttons.
    void confirmHanger(bool replay);
    // The stud and tape variants: each entry's quantity by its unit ("Шт" per hanger, profile in whole bars
    // of the piece length profileLength, tape in whole rolls of tapeLength per hanger; an empty length: that
    // unit cannot be computed). Entries of quantity 0 are kept; entries that cannot be computed are skipped
    // and noted for reportUncomputed.
    void expandMeasuredKit(const StringList& kit, std::string_view kitName, std::string_view profileLength,
                           std::string_view tapeLength);
    void reportUncomputed();
    // The variant's kit (TV_Podv_Sb) headed by one of product (the support's plank or the console), shown
    // for confirmation.
    void showKitHeadedBy(int product);
    void listFixings();
    LoadCheckInput loadCheckInput(text::Decimal cableLoad) const;

    std::vector<std::string> uncomputedCodes_;
    // Whether the last variant click found its picture and kit: the choices after a failed one stay closed.
    bool variantLoaded_ = false;
};

}  // namespace brenvoll::wizard

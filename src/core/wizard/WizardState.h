#pragma once
// The route wizard's state: its result groups, its lists, the chosen-line labels, the variables, the pictures
// shown and the control states of its windows. Plain data: an operation that stops half-way puts a copy of
// it back. The operations are in StepOne, StepTwo, StepThree and Finish; the names the scenario driver knows
// it by in WizardNames.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/controls/ControlStates.h"
#include "core/project/ProjectRoutes.h"
#include "core/text/Decimal.h"
#include "core/wizard/WizardGroup.h"

namespace brenvoll::wizard {

using StringList = std::vector<std::string>;

// What the finish does with a group or list once the route is in the project.
enum class AfterTransfer { Emptied, Kept };

// The groups and lists are named once, in the two tables below: WizardState declares a member for each entry,
// and kWizardGroups and kWizardLists (after it) list them for the driver's names and the finish's reset.

// Every result group: GROUP(member, the name its lists are called by, their suffix, AfterTransfer).
#define BRENVOLL_WIZARD_GROUPS(GROUP)                                                                \
    GROUP(TV_Virt_Speka, TV_Virt_Speka, "", Emptied)       /* step 1: the tray and its cover */      \
    GROUP(TV_Virt_Speka1, TV_Virt_Speka1, "", Emptied)     /* step 1: the connectors' parts */       \
    GROUP(TV_Metiz_11, TV_Metiz_11, "", Emptied)           /* step 1: the connectors' fasteners */   \
    GROUP(TV_Virt_Speka_21, TV_Virt_Speka_21, "", Emptied) /* step 2: accessories and their parts */ \
    GROUP(TV_Virt_Speka_22, TV_Virt_Speka_22, "", Emptied) /* step 2: fasteners */                   \
    GROUP(TV_Virt_Speka_21D, TV_Virt_Speka_21, "D", Kept)  /* step 2's undo copies */                \
    GROUP(TV_Virt_Speka_22D, TV_Virt_Speka_22, "D", Kept)                                            \
    GROUP(TV_Virt_Speka_31, TV_Virt_Speka_31, "", Emptied) /* step 3: the hanger's parts */          \
    GROUP(TV_Virt_Speka_32, TV_Virt_Speka_32, "", Emptied) /* step 3: fasteners */                   \
    GROUP(TV_Out, TV_Out, "", Emptied)                     /* the finish: the group being merged */  \
    GROUP(TV_Out1, TV_Out1, "", Emptied) /* the finish: staging for a project that keeps its lines */

// Every choice, work and view list: LIST(name, AfterTransfer).
#define BRENVOLL_WIZARD_LISTS(LIST)                                                  \
    LIST(TV_Pict11, Emptied) /* step 1: trays of each type */                        \
    LIST(TV_Pict12, Emptied)                                                         \
    LIST(TV_Pict13, Emptied)                                                         \
    LIST(TV_Pict14, Emptied) /* step 1: connectors of each type */                   \
    LIST(TV_Pict15, Emptied)                                                         \
    LIST(TV_Pict16, Emptied)                                                         \
    LIST(TV_Pict21, Emptied) /* step 2: accessories */                               \
    LIST(TV_Pict22, Emptied) /* step 2: connectors of a corner or transition */      \
    LIST(TV_Stok, Kept)      /* the tray's compatibility list */                     \
    LIST(TV_Stok2, Kept)     /* an accessory's kit or compatibility list */          \
    LIST(TV_Kmpl_Soed, Kept) /* the connection kits confirmed in steps 1 and 2 */    \
    LIST(TV_Kmpl_Soed3, Kept)                                                        \
    LIST(TV_Norm_Soed, Emptied) /* the connection kit views of steps 1 and 2 */      \
    LIST(TV_Norm_Soed2, Emptied)                                                     \
    LIST(TV_Podves, Emptied) /* the tray's hangers, then split by place and build */ \
    LIST(TV_Podves_AI, Emptied)                                                      \
    LIST(TV_Stena_U, Emptied)                                                        \
    LIST(TV_Stena_U_AI, Emptied)                                                     \
    LIST(TV_Ptl_U, Emptied)                                                          \
    LIST(TV_Ptl_U_AI, Emptied)                                                       \
    LIST(TV_Pol_U, Emptied)                                                          \
    LIST(TV_Pol_U_AI, Emptied)                                                       \
    LIST(TV_Stena_Sb, Emptied)                                                       \
    LIST(TV_Stena_Sb_AI, Emptied)                                                    \
    LIST(TV_Ptl_Sb, Emptied)                                                         \
    LIST(TV_Ptl_Sb_AI, Emptied)                                                      \
    LIST(TV_Pol_Sb, Emptied)                                                         \
    LIST(TV_Pol_Sb_AI, Emptied)                                                      \
    LIST(TV_Pict31, Emptied) /* step 3: unitary hangers */                           \
    LIST(TV_Pict31_AI, Emptied)                                                      \
    LIST(TV_Pict32, Emptied) /* step 3: fixings */                                   \
    LIST(TV_Pict32_AI, Emptied)                                                      \
    LIST(TV_Pict33, Kept)         /* step 3: an assembled hanger's kit view */       \
    LIST(TV_Norm_Soed3, Emptied)  /* step 3: the hanger's kit view */                \
    LIST(TV_Norm_Soed3D, Kept)    /* its copy for taking the fixing back */          \
    LIST(TV_Podv_Sb, Kept)        /* step 3: an assembled variant's kit */           \
    LIST(TV_ComBox_Kons_AI, Kept) /* step 3: the consoles offered */                 \
    LIST(TV_Kmpl_Podves, Kept)    /* step 3: a unitary hanger's kit */               \
    LIST(TV_Stok_3, Kept)         /* step 3: the hanger's compatibility list */      \
    LIST(TV_Anker, Kept)          /* step 3: the fixing's kit */                     \
    LIST(TV_ShowSpec, Kept)       /* the list window TFormShowSpec */

// What the wizard shows while nothing is chosen: the chosen-line labels' placeholders, and step 1's prompt
// once it is back at the tray choice (Windows-1251).
struct NothingChosen {
    std::string tray;        // Label_Product
    std::string connector;   // Label_Soed, Label_Akses_Soed
    std::string accessory;   // Label_Akses
    std::string hanger;      // Label_Pdv
    std::string anchor;      // Label_Anker
    std::string trayPrompt;  // Label_Lot after a cancel or a transfer
};
const NothingChosen& nothingChosen();

struct WizardState {
    // The state at program start: nothing chosen, step 1 shown.
    WizardState();

#define BRENVOLL_WIZARD_GROUP_MEMBER(member, listName, suffix, afterTransfer) Group member{#listName, suffix};
    BRENVOLL_WIZARD_GROUPS(BRENVOLL_WIZARD_GROUP_MEMBER)
#undef BRENVOLL_WIZARD_GROUP_MEMBER

#define BRENVOLL_WIZARD_LIST_MEMBER(name, afterTransfer) StringList name;
    BRENVOLL_WIZARD_LISTS(BRENVOLL_WIZARD_LIST_MEMBER)
#undef BRENVOLL_WIZARD_LIST_MEMBER

    // ---- Chosen-line state (hidden labels; nothingChosen() while nothing is chosen) ---------------------
    std::string Label_Product = nothingChosen().tray;
    std::string Label_Soed = nothingChosen().connector;
    std::string Label_Akses = nothingChosen().accessory;
    std::string Label_Akses_Soed = nothingChosen().connector;
    std::string Label_Pdv = nothingChosen().hanger;
    std::string Label_AI_Podves;
    std::string Label_Anker = nothingChosen().anchor;
    std::string Label_AI_Anker;

    // ---- Variables ----------------------------------------------------------------------------------------
    std::string Tray_Type, Tray_Code, Tray_Name, Tray_Kit_Key, Tray_Hanger_Key, Tray_Unit;
    text::Decimal Tray_Length, Tray_Total;
    std::int64_t Tray_Count = 0, Joint_Count = 0, Hanger_Count = 0;
    std::string Conn_Code;
    std::string Akses_Code, Akses_Name, Akses_Kind, Akses_Kit_Key, Akses_Unit;
    int Akses_AI = 0;
    std::string AkSoed_Code, AkSoed_Name;
    std::int64_t Akses_Count = 0;
    std::string Remembered_Line, Remembered_Length;
    // Step 1 was cancelled: its next confirmation compares the tray and length with what it remembered.
    bool Step1_Cancelled = false;
    // A route went into the project: entering step 3 again closes its old choice.
    bool Wizard_Done = false;
    std::string Hanger_Key, Fixing_Suffix;
    // The finish dialog TForm_Fnish: the rows the project had, and the answers (none until given).
    std::int64_t Prj_Row_Count = 0;
    std::optional<bool> Answer_Transfer, Answer_Delete;

    // The route as its record keeps it: step 2's confirmations in order (with the copy the undo of step 2
    // puts back) and the fixing confirmed; the record a replay came from, none for a new route.
    std::vector<project::AccessoryChoice> Route_Accessories, Route_AccessoriesD;
    std::string Route_Fixing;
    std::optional<std::uint64_t> Replayed_Route;

    // Pictures shown, as catalog paths relative to the root (Windows-1251, backslashes); empty: none.
    std::string Image_11, Image_21, Image_31;

    // Every control the operations switch, of the three steps (Helper tab) and of TForm_Fnish.
    controls::ControlStates controls;
};

// The groups and lists above, for code that walks them all: the driver's names and the finish's reset.
struct GroupEntry {
    Group WizardState::*group;
    AfterTransfer afterTransfer;
};
inline constexpr GroupEntry kWizardGroups[] = {
#define BRENVOLL_WIZARD_GROUP_ENTRY(member, listName, suffix, afterTransfer) \
    {&WizardState::member, AfterTransfer::afterTransfer},
    BRENVOLL_WIZARD_GROUPS(BRENVOLL_WIZARD_GROUP_ENTRY)
#undef BRENVOLL_WIZARD_GROUP_ENTRY
};

struct ListEntry {
    const char* name;
    StringList WizardState::*list;
    AfterTransfer afterTransfer;
};
inline constexpr ListEntry kWizardLists[] = {
#define BRENVOLL_WIZARD_LIST_ENTRY(name, afterTransfer) \
    {#name, &WizardState::name, AfterTransfer::afterTransfer},
    BRENVOLL_WIZARD_LISTS(BRENVOLL_WIZARD_LIST_ENTRY)
#undef BRENVOLL_WIZARD_LIST_ENTRY
};

}  // namespace brenvoll::wizard

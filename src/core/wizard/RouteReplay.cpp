/*
 * Plays a kept route's choices back through the same step operations the wizard's windows run, and
 * after the operations checks the control state a user would see, so a choice the catalog no
 * longer allows stops the replay at that step. Replay walks steps one to three in order; each step
 * sets step_ before its first operation, so a refused choice or an AppError is reported with the
 * right step. stop throws a Stop that replayRoute catches. replayRoute resets the wizard's state
 * and puts the prompter into replay mode, so repeated messages and beeps are held back, then turns
 * any stop into one message. mayReplay asks first when a route is already under way.
 */
#include "core/wizard/RouteReplay.h"

#include <array>
#include <optional>

#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "core/wizard/Lines.h"

namespace brenvoll::wizard {

using text::w;

namespace {

// A choice that cannot be made any more: the step it stops at and what is missing.
struct Stop {
    // The step, 1 to 3, that was running when the replay stopped, taken from step_ at the throw.
    int step;
    std::string what;
};

// Indexed by the position selected in ComBox_11: the tray lists of the three tray types and, in
// the same order, their connector lists.
constexpr std::array kTrayLists = {"TV_Pict11", "TV_Pict12", "TV_Pict13"};
constexpr std::array kConnectorLists = {"TV_Pict14", "TV_Pict15", "TV_Pict16"};

// Returns the first row whose pick line carries code, which is the row a user would click; none
// when no row matches.
std::optional<size_t> rowWithCode(const StringList& list, const std::string& code) {
    for (size_t i = 0; i < list.size(); ++i)
        if (ReadPickLine(list[i]).code == code) return i;
    return std::nullopt;
}

// Picks item in the drop-down list box as the mouse does; false when the list no longer offers it.
bool choose(controls::ControlStates& controls, std::string_view box, const std::string& item) {
    // The first equal item wins. Only the selection changes here; the caller runs the box's change
    // operation next, as the box's event would.
    const auto& items = controls.items(box);
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == item) {
            controls.select(box, static_cast<int>(i));
            return true;
        }
    return false;
}

class Replay {
  public:
    Replay(RouteWizard& wizard, const project::RouteChoices& choices)
        : wz_(wizard), c_(choices), controls_(wizard.controls) {}

    void stepOne() {
        step_ = 1;
        // stop throws, so ChooseTrayType runs only when the type was found in the box.
        if (!choose(controls_, "ComBox_11", c_.trayType)) stop(w("тип лотка «") + c_.trayType + w("»"));
        wz_.stepOne.ChooseTrayType();
        // A negative selection becomes larger than any index through the cast, so the check below
        // stops the replay.
        const auto type = static_cast<size_t>(controls_.selection("ComBox_11"));
        if (type >= kTrayLists.size()) stop(w("тип лотка «") + c_.trayType + w("»"));
        const StringList* trays = listByName(wz_, kTrayLists[type]);
        // The tray is found by its code, so the row follows the list as the catalog fills it now.
        const auto tray = rowWithCode(*trays, c_.trayCode);
        if (!tray) stop(w("лоток ") + c_.trayCode);
        wz_.stepOne.PickTray(kTrayLists[type], tray);
        // A cover that was not kept, or that the box no longer offers, is skipped without
        // stopping; the tray is then confirmed without it.
        if (!c_.cover.empty() && choose(controls_, "ComBox_Cover", c_.cover)) wz_.stepOne.AnswerCover();
        controls_.setText("MaskEd_Dlina", c_.length);
        wz_.stepOne.ConfirmTray();
        // ConfirmTray disables Pan_Lot only after it takes the tray, so a panel still enabled
        // means it refused: a zero length, no tray, or a tray with no piece length.
        if (controls_.enabled("Pan_Lot")) stop(w("лоток ") + c_.trayCode);
        // Joint_Count is set by ConfirmTray; a single piece has no joint and needs no connector.
        if (wz_.Joint_Count > 0) {
            const StringList* connectors = listByName(wz_, kConnectorLists[type]);
            const auto connector = rowWithCode(*connectors, c_.connector);
            if (!connector) stop(w("соединитель ") + c_.connector);
            // byClick is true, so the kit loads and But_Next is disabled until ConfirmConnector
            // succeeds; the enabled check below then tests that confirm.
            wz_.stepOne.PickConnector(kConnectorLists[type], connector, true);
            wz_.stepOne.ConfirmConnector();
            if (!controls_.enabled("But_Next")) stop(w("соединитель ") + c_.connector);
        }
        // The operations run as the buttons would, and a button the user could not press stops the replay.
        if (!controls_.enabled("But_Next")) stop(w("соединитель лотка ") + c_.trayCode);
        wz_.stepOne.GoToStep2();
    }

    void stepTwo() {
        step_ = 2;
        // AddNextAccessory opens a new entry before every accessory but the first, as the user's
        // second and later choices do.
        bool first = true;
        for (const project::AccessoryChoice& a : c_.accessories) {
            if (!first) wz_.stepTwo.AddNextAccessory();
            first = false;
            const auto row = rowWithCode(wz_.TV_Pict21, a.code);
            if (!row) stop(w("аксессуар ") + a.code);
            wz_.stepTwo.PickAccessory(row);
            if (!a.metres.empty()) wz_.stepTwo.EnterMetres(a.metres);
            wz_.stepTwo.FilterCount(a.count);
            // The size is taken before confirming: a refused accessory adds no entry, and an
            // unchanged size stops the replay.
            const size_t confirmed = wz_.Route_Accessories.size();
            wz_.stepTwo.ConfirmAccessory();
            if (wz_.Route_Accessories.size() == confirmed) stop(w("аксессуар ") + a.code);
            if (a.connector.empty()) continue;
            const auto connector = rowWithCode(wz_.TV_Pict22, a.connector);
            if (!connector) stop(w("соединитель ") + a.connector + w(" аксессуара ") + a.code);
            wz_.stepTwo.PickAccessoryConnector(connector);
            wz_.stepTwo.ConfirmAccessoryConnector();
            // The last entry is the accessory just confirmed; a different connector there means
            // the confirm did not take the kept one.
            if (wz_.Route_Accessories.back().connector != a.connector)
                stop(w("соединитель ") + a.connector + w(" аксессуара ") + a.code);
        }
        // A corner confirmed without its connector keeps step 3 closed.
        if (!controls_.enabled("But_Gotovo_2"))
            stop(w("соединитель аксессуара ") +
                 (c_.accessories.empty() ? std::string() : c_.accessories.back().code));
        wz_.stepTwo.GoToStep3();
    }

    void stepThree() {
        step_ = 3;
        StepThree& s = wz_.stepThree;
        s.MaskEd_31Change(c_.spacing);
        // A route finished before any hanger was chosen ends here, as it ended then.
        if (c_.place.empty()) return;
        if (!choose(controls_, "ComBox_Vid_Krep", c_.place)) stop(w("вид крепления «") + c_.place + w("»"));
        s.ComBox_Vid_KrepChange();
        if (!choose(controls_, "ComBox_31", c_.construction))
            stop(w("подвес «") + c_.construction + w("» (") + c_.place + ")");
        s.ComBox_31Change();
        // A kept hanger code is clicked directly in TV_Pict31; without one, the hanger is built up
        // from its parts through the combo boxes.
        if (!c_.hanger.empty()) {
            const auto row = rowWithCode(wz_.TV_Pict31, c_.hanger);
            if (!row) stop(w("подвес ") + c_.hanger);
            s.TV_Pict31Click(row);
        } else {
            // A part is chosen only when the route kept one. A kept part that the box no longer
            // offers stops the replay; otherwise the operations run after the selection, as the
            // box's events would.
            const auto chooseStep = [&](std::string_view box, const std::string& item, auto&& operations) {
                if (item.empty()) return;
                if (!choose(controls_, box, item)) stop(w("подвес «") + item + w("»"));
                operations();
            };
            chooseStep("ComBox_Vid_Podves", c_.variant, [&] {
                s.ComBox_Vid_PodvesClick();
                s.ComBox_Vid_PodvesChange();
            });
            chooseStep("ComBox_Kons_Sp", c_.console, [&] {
                s.ComBox_Kons_SpClick();
                s.ComBox_Kons_SpChange();
            });
            chooseStep("ComBox_Shp_L", c_.studLength, [&] { s.ComBox_Shp_LChange(); });
            chooseStep("ComBox_Profil", c_.profile, [&] { s.ComBox_ProfilChange(); });
            chooseStep("ComBox_Prof_L", c_.profileLength, [&] { s.ComBox_Prof_LClick(); });
        }
        // Messages name the hanger by its code, or by the description of its parts when it was
        // built up.
        const std::string hanger = c_.hanger.empty() ? describeHangerChoice() : c_.hanger;
        if (!controls_.enabled("OK_31")) stop(w("подвес ") + hanger);
        s.OK_31Click();
        // OK_31 leaves Pan_Podves enabled when it did not take the hanger.
        if (controls_.enabled("Pan_Podves")) stop(w("подвес ") + hanger);
        if (c_.fixing.empty()) return;
        const auto row = rowWithCode(wz_.TV_Pict32, c_.fixing);
        if (!row) stop(w("крепёж ") + c_.fixing);
        s.TV_Pict32Click(row);
        s.OK_33Click();
        // A Route_Fixing different from the kept code after OK_33 means the fixing was not taken.
        if (wz_.Route_Fixing != c_.fixing) stop(w("крепёж ") + c_.fixing);
    }

    int step() const { return step_; }

  private:
    // The wizard stays as the last operation left it, for the user to continue by hand.
    [[noreturn]] void stop(std::string what) { throw Stop{step_, std::move(what)}; }
    std::string describeHangerChoice() const { return project::describeHanger(c_); }

    RouteWizard& wz_;
    // A reference to the record's choices: the record must outlive the Replay, as it does within
    // replayRoute.
    const project::RouteChoices& c_;
    controls::ControlStates& controls_;
    int step_ = 1;
};

}  // namespace

bool mayReplay(RouteWizard& wizard, const project::RouteRecord& record) {
    // A route counts as under way once the spec has rows or the tray panel is disabled, which
    // ConfirmTray does when it takes a tray.
    const bool underWay = !wizard.TV_Virt_Speka.empty() || !wizard.controls.enabled("Pan_Lot");
    // The question goes through ReplayPrompter::ask, which always passes it on, whether a replay
    // is running or not.
    return !underWay || wizard.replayPrompter().ask(
                            w("Расчёт текущей трассы не закончен и будет потерян. Открыть трассу «") +
                            record.name + w("» для изменения?"));
}

bool replayRoute(RouteWizard& wizard, const project::RouteRecord& record) {
    ReplayPrompter& prompter = wizard.replayPrompter();
    // Assigning a fresh WizardState through the base reference resets only the state; the
    // prompter, the catalog and the step objects stay as they are.
    static_cast<WizardState&>(wizard) = WizardState();
    // Set after the reset, which would otherwise clear it.
    wizard.Replayed_Route = record.id;
    Replay replay(wizard, record.choices);
    std::optional<Stop> stopped;
    // From here until endReplay, a repeated message or error is shown once and beeps are silent.
    prompter.beginReplay();
    try {
        replay.stepOne();
        replay.stepTwo();
        replay.stepThree();
    } catch (Stop& stop) {
        stopped = std::move(stop);
    } catch (const AppError& e) {
        // A catalog error raised inside an operation stops the replay like a refused choice, at
        // the step then running, with the error's own text as what could not be chosen.
        stopped = Stop{replay.step(), e.message()};
    } catch (...) {
        prompter.endReplay();
        throw;
    }
    if (stopped)
        prompter.message(
            w("Трасса «") + record.name + w("» воспроизведена до шага ") + std::to_string(stopped->step) +
            w(": нельзя выбрать ") + stopped->what +
            w(" (нет в каталоге или не предлагается для этого лотка). Продолжите выбор вручную."));
    prompter.endReplay();
    // True only when all three steps ran to their end, including stepThree's early returns for a
    // route without a hanger or a fixing.
    return !stopped;
}

}  // namespace brenvoll::wizard

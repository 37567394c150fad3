// The catalog check's last pass: every file the route wizard opens for the trays of the catalog, found the
// way the wizard finds it (compatibility lists, kit keys, hanger variants, fixings, pictures).
#include <set>

#include "core/check/CatalogCheckInternal.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "core/text/Fields.h"
#include "core/text/Quantity.h"
#include "core/wizard/HangerVariants.h"
#include "core/wizard/KitFiles.h"
#include "core/wizard/Lines.h"

namespace brenvoll::store::check {
namespace {

using text::w;
using namespace wizard;

// This is a file-local copy of the quoting helper: the text is converted to UTF-8 and wrapped in
// double quotes.
std::string q(const std::string& cp1251) {
    return "\"" + text::toUtf8(cp1251) + "\"";
}

// Walks every tray of the catalog. Its done-sets ensure that corners, variants, fixings and
// pictures shared by many trays are each checked once.
class WizardCheck {
  public:
    explicit WizardCheck(Checker& c) : c_(c) {}

    void run() {
        bool wire = false;
        for (int k = 0; k < c_.store.nodeCount(); ++k) {
            // The kind is columns 21-40 of the logic line, and only nodes whose kind is "Лоток"
            // are checked.
            if (c_.field(k, 21, 20) != w("Лоток")) continue;
            checkTray(k);
            // The tray type is columns 41-60. The virtual-corner files below are required once if
            // any tray has type "Проволочный".
            wire = wire || c_.field(k, 41, 20) == w("Проволочный");
        }
        if (!wire) return;
        // i runs from 1 to 3, covering three virtual-corner kits and the pictures
        // Pictur0\virt_01.jpg to virt_03.jpg.
        for (int i = 1; i <= 3; ++i) {
            c_.kitFile(virtualCornerKitPath(i), "the virtual corners of wire trays");
            c_.requireFile("Pictur0\\virt_0" + std::to_string(i) + ".jpg",
                           "the virtual corners of wire trays");
        }
        if (!c_.store.FindByCode("KVD20"))
            c_.report("Structure\\FileTVCod", 0, "no product KVD20, the connector of the virtual corners");
    }

  private:
    std::string kind(int k) const { return c_.field(k, 21, 20); }

    void checkTray(int k) {
        const std::string code = c_.code(k);
        const std::string who = "tray " + q(code);
        const std::string type = c_.field(k, 41, 20);
        // An unknown type gives -1. The tray is then reported and nothing else about it is
        // checked.
        const int ti = trayTypeIndex(type).value_or(-1);
        if (ti < 0) {
            c_.report("Structure\\FileTVL1", k + 1, "tray type " + q(type) + " is none of the three");
            return;
        }
        try {
            // parseReal throws ConversionError for text that is not a number. Values such as "0"
            // or "-3" parse but are reported as not above 0.
            if (text::parseReal(c_.store.Entry(List::TV_Dlina, k)) <= 0)
                c_.report("Structure\\FileTVL", k + 1, "piece length of " + who + " is not above 0");
        } catch (const ConversionError&) {
            c_.report("Structure\\FileTVL", k + 1, "piece length of " + who + " is not a number");
        }
        // The kit key is columns 81-85 and the hanger key is columns 86-90. A missing key is
        // reported, but the checks continue with the empty key.
        const std::string kitKey = c_.field(k, 81, 5), hangerKey = c_.field(k, 86, 5);
        if (kitKey.empty() || hangerKey.empty())
            c_.report("Structure\\FileTVL1", k + 1, who + " has no kit key or hanger key in columns 81-90");
        wizardPicture(k);
        const std::string svm = compatibilityListPath(code);
        const auto* list = c_.kitFile(svm, who);
        // Without a readable compatibility list the tray's dependent files cannot be found, so the
        // check of this tray stops here.
        if (!list) return;
        std::vector<int> hangers;
        for (const auto& entry : *list) {
            auto p = c_.byLogicCode(KitEntryCode(entry));
            if (!p) continue;  // reported with the list
            const std::string pk = kind(*p);
            if (pk == w("Соединитель")) {
                wizardPicture(*p);
                c_.kitFile(connectionKitPath(c_.code(*p), kitKey), who);
            } else if (pk == w("Аксессуар")) {
                wizardPicture(*p);
                c_.kitFile(accessoryKitPath(c_.code(*p)), who);
            } else if (pk == w("Угол") || pk == w("Переход")) {
                wizardPicture(*p);
                // Only corners and transitions that do not have the construction "Без крепежа"
                // (columns 61-80) get their own compatibility list checked.
                if (c_.field(*p, 61, 20) != w("Без крепежа")) checkCorner(*p);
            } else if (pk == w("Крышка") && c_.field(*p, 41, 20) == w("Угол прокат")) {
                wizardPicture(*p);
            } else if (pk == w("Подвес")) {
                hangers.push_back(*p);
            }
        }
        for (int h : hangers) {
            const std::string build = c_.field(h, 61, 20), place = c_.field(h, 41, 20);
            // Build is columns 61-80 and placement is columns 41-60. Each unitary, non-floor
            // hanger needs its picture, kit and fixings, with the fixing suffix from columns
            // 151-155. An assembled "Основа" hanger names a variant in columns 101-150.
            if (build == w("Унитарный") && place != w("Напольный")) {
                wizardPicture(h);
                c_.kitFile(hangerKitPath(c_.code(h), hangerKey), who);
                fixings(c_.code(h), c_.field(h, 151, 5), "hanger " + q(c_.code(h)));
            } else if (build == w("Сборный") && c_.field(h, 81, 20) == w("Основа")) {
                checkVariant(code, ti, c_.field(h, 101, 50), hangers, svm);
            }
        }
    }

    void checkCorner(int p) {
        // The corner is checked once, however many trays list it.
        if (!cornersDone_.insert(p).second) return;
        const std::string code = c_.code(p), who = "corner or transition " + q(code);
        const std::string kitKey = c_.field(p, 81, 5);
        const auto* list = c_.kitFile(compatibilityListPath(code), who);
        if (!list) return;
        for (const auto& entry : *list) {
            auto d = c_.byLogicCode(KitEntryCode(entry));
            if (!d || kind(*d) != w("Соединитель")) continue;
            wizardPicture(*d);
            // A transition whose connector uses the transition kit needs the transition kit keyed
            // by the corner's code. Every other case needs a connection kit keyed by the connector
            // code and the corner's kit key from columns 81-85.
            if (kind(p) == w("Переход") && usesTransitionKit(c_.code(*d)))
                c_.kitFile(transitionKitPath(code), who);
            else
                c_.kitFile(connectionKitPath(c_.code(*d), kitKey), who);
        }
    }

    void checkVariant(const std::string& trayCode, int ti, const std::string& variantText,
                      const std::vector<int>& hangers, const std::string& svm) {
        // Unknown variant text yields no check.
        const HangerVariant* v = findHangerVariant(variantText);
        // The studs with MBRX and TGZF come with the studs variant; no base part names them.
        if (!v || v->kind == VariantKind::StudsMbrx ||
            !variantsDone_.insert(variantText + "|" + trayCode).second)
            return;
        // ti is non-negative here, because checkTray returns when trayTypeIndex gives -1.
        const size_t t = static_cast<size_t>(ti);
        const std::string who = "variant " + q(variantText) + " of tray " + q(trayCode);
        if (!variantComputable(*v, ti)) {
            c_.report(svm, 0,
                      who + ": that variant has no picture or kit for " + text::toUtf8(trayTypeNames()[t]) +
                          " trays");
            return;
        }
        // An empty picture, kit or hanger key means the variant needs no such file for this tray
        // type.
        if (!v->pictures[t].empty()) c_.requireFile(v->pictures[t], who);
        if (!v->kits[t].empty()) c_.kitFile(v->kits[t], who);
        if (!v->hangerKey.empty()) fixings(v->hangerKey, v->fixingSuffixes[t], who);
        // offers is true when any hanger in this tray's list has a name that begins with the
        // prefix.
        auto offers = [&](const std::string& prefix) {
            for (int h : hangers)
                if (c_.store.Entry(List::TV_Name, h).rfind(prefix, 0) == 0) return true;
            return false;
        };
        switch (v->kind) {
            case VariantKind::Console:
                if (!offers(consoleNamePrefix()))
                    c_.report(svm, 0, who + ": no console (a hanger named \"Консоль…\") in the list");
                break;
            case VariantKind::Plank:
                if (!offers(plankNamePrefix()))
                    c_.report(svm, 0, who + ": no plank (a hanger named \"Планка суппорта…\") in the list");
                break;
            case VariantKind::StudsWithProfile:
                checkStuds(trayCode, ti, who, svm);
                break;
            case VariantKind::Tape:
                c_.kitFile(tape().kit, who);
                fixings(tape().hangerKey, tape().fixingSuffix, who);
                break;
            case VariantKind::StudsMbrx:
                break;
        }
    }

    void checkStuds(const std::string& trayCode, int ti, const std::string& who, const std::string& svm) {
        // Every stud needs one kit for each stud length, plus its fixings.
        for (const Stud& stud : studs()) {
            for (const std::string& length : studLengths())
                c_.kitFile(studKitWithProfile(stud, ti, length), who);
            fixings(stud.hangerKey, stud.fixingSuffix, who);
        }
        // A missing profile length is reported only for trays that are not MBRX.
        if (profileLengths(widthKey(trayCode), ti).empty() && !isMbrxTray(trayCode))
            c_.report(svm, 0, who + ": no profile length for the width key " + q(widthKey(trayCode)));
        for (const Profile* profile : profilesFor(ti))
            if (!c_.store.FindByCode(profile->code))
                c_.report(svm, 0, who + ": no product " + profile->code + " in the catalog");
        // MBRX trays additionally need the MBRX stud kits for every stud and length.
        if (!isMbrxTray(trayCode)) return;
        for (const Stud& stud : studs())
            for (const std::string& length : studLengths()) c_.kitFile(studKitMbrx(stud, length), who);
    }

    // The fixings a hanger's compatibility list offers, and their kits.
    void fixings(const std::string& hangerKey, const std::string& suffix, const std::string& who) {
        // The key joins the hanger key and the suffix, so the same hanger with another suffix is
        // checked again.
        if (!fixingsDone_.insert(hangerKey + "_" + suffix).second) return;
        const std::string svm = compatibilityListPath(hangerKey);
        const auto* list = c_.kitFile(svm, who);
        if (!list) return;
        const auto offered = hangerFixings(c_.store, *list);
        for (const Fixing& fixing : offered)
            c_.kitFile(fixingKitPath(fixing.code, suffix), "fixing " + q(fixing.code) + " of " + who);
        // A readable list that offers no fixing is reported against the list itself.
        if (offered.empty())
            c_.report(svm, 0, "offers no fixing (kind Метиз, construction Для подвеса); needed by " + who);
    }

    // The wizard shows a product's first page picture from Pictur0.
    void wizardPicture(int k) {
        // Each product's picture is checked once, even when many trays list it.
        if (!picturesDone_.insert(k).second) return;
        std::string path(c_.store.Entry(List::TV_Path_P1, k));
        const size_t at = path.find("Picture");
        if (at == std::string::npos) {
            c_.report("Structure\\FileTVPP1", k + 1,
                      "the wizard finds no picture of " + q(c_.code(k)) +
                          ": its first picture is not in a Picture folder");
            return;
        }
        // The first "Picture" is replaced with "Pictur0", both 7 characters long: "Picture1\a.jpg"
        // becomes "Pictur01\a.jpg".
        path.replace(at, 7, "Pictur0");
        c_.requireFile(path, "the wizard's picture of " + q(c_.code(k)));
    }

    Checker& c_;
    std::set<int> picturesDone_, cornersDone_;
    std::set<std::string> fixingsDone_, variantsDone_;
};

}  // namespace

void checkWizardFiles(Checker& checker) {
    // A new WizardCheck is built on every call, so its done-sets start empty, while the Checker's
    // file caches and missing-file reports carry over from the earlier passes.
    WizardCheck(checker).run();
}

}  // namespace brenvoll::store::check

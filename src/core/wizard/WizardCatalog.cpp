/*
 * Reads products, kit and list files and pictures through the catalog store, and talks to the user
 * through the prompter. Lookups that can fail on a kit code (kitProduct, logicProduct) do not
 * stop. They note the code in missingCodes_, and reportMissingCodes later names all such codes in
 * one message and empties the list. An operation therefore clears the list, runs, then reports,
 * which is the order the header's wrapper templates keep. Step-1 kit expansion goes entry by entry
 * through forEachKitEntry, which adds the kit's name and line to any ConversionError.
 */
#include "core/wizard/WizardCatalog.h"

#include <algorithm>

#include "core/store/CatalogStore.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "core/text/Quantity.h"
#include "core/wizard/Lines.h"

namespace brenvoll::wizard {

using store::List;

namespace {
// The code as the user reads it: an entry without "_" is its own code, padded and with its quantity.
std::string shownCode(const std::string& code) {
    // Keeps at most the first 77 characters and trims trailing spaces, so "AB12   " is noted as
    // "AB12". A code of only spaces ends up empty.
    std::string shown = code.substr(0, 77);
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();
    return shown;
}

// An empty code names no part, so it is skipped without a word.
void noteMissing(std::vector<std::string>& missing, const std::string& code) {
    if (code.empty()) return;
    const std::string shown = shownCode(code);
    // Duplicates are compared in their shown form, so "AB12" and "AB12  " appear once in the
    // report, in the order first met.
    if (std::find(missing.begin(), missing.end(), shown) == missing.end()) missing.push_back(shown);
}
}  // namespace

WizardCatalog::WizardCatalog(const store::CatalogStore& store, Prompter& prompter, PictureProbe& pictures)
    : store_(&store), prompter_(&prompter), pictures_(&pictures) {}

std::optional<int> WizardCatalog::FindProductByCode(std::string_view code) const {
    return store_->FindByCode(code);
}

std::optional<int> WizardCatalog::findByLogicCode(std::string_view code) const {
    return store_->findByLogicCode(code);
}

std::string WizardCatalog::logicField(int absIndex, int firstColumn, int width) const {
    return store_->LogicField(absIndex, firstColumn, width);
}

WizardCatalog::Product WizardCatalog::product(int absIndex) const {
    // Five fields come from catalog lists at the same index; kind is the logic field of width 20
    // starting at column 21.
    return {absIndex,
            std::string(store_->Entry(List::TV_Cod, absIndex)),
            std::string(store_->Entry(List::TV_Cod1, absIndex)),
            std::string(store_->Entry(List::TV_Name, absIndex)),
            std::string(store_->Entry(List::TV_Izm, absIndex)),
            logicField(absIndex, 21, 20)};
}

std::optional<WizardCatalog::Product> WizardCatalog::kitProduct(const std::string& code) {
    // The caller sees either a product or none. With none the code has already been noted, so the
    // caller only has to skip the entry.
    if (auto idx = FindProductByCode(code)) return product(*idx);
    noteMissing(missingCodes_, code);
    return std::nullopt;
}

std::optional<int> WizardCatalog::logicProduct(const std::string& code) {
    if (auto idx = findByLogicCode(code)) return idx;
    noteMissing(missingCodes_, code);
    return std::nullopt;
}

std::optional<text::Decimal> WizardCatalog::pieceLength(int absIndex) const {
    try {
        // A text that is not a number throws ConversionError, caught below. An empty or malformed
        // TV_Dlina therefore gives none, as zero or a negative length does.
        const auto length = text::Decimal::parse(store_->Entry(List::TV_Dlina, absIndex));
        if (length > text::Decimal()) return length;
    } catch (const ConversionError&) {
    }
    return std::nullopt;
}

void WizardCatalog::refuseUncountable(std::string_view code) {
    prompter_->message(text::w("В каталоге не задана длина одной штуки продукта ") + std::string(code) +
                       text::w(" (пусто, ноль или не число): количество посчитать нельзя."));
}

void WizardCatalog::reportMissingCodes() {
    if (missingCodes_.empty()) return;
    std::string list;
    // Separators go only between codes: ["A", "B"] gives "A, B".
    for (const auto& code : missingCodes_) list += (list.empty() ? "" : ", ") + code;
    // The list is emptied before the prompt, so a later call reports only codes noted after this
    // one.
    missingCodes_.clear();
    prompter_->message(text::w("В каталоге нет продуктов с кодами: ") + list +
                       text::w(". Строки с этими кодами пропущены."));
}

bool WizardCatalog::LoadCatalogList(std::string_view relativePath, StringList& target) const {
    std::string bytes;
    try {
        // Only a FileError from reading becomes false. parseTreeTexts below may still throw, and
        // target is assigned only after it succeeds.
        bytes = store_->readFile(relativePath);
    } catch (const FileError&) {
        return false;
    }
    target = text::parseTreeTexts(bytes, store_->CatalogPath(relativePath));
    return true;
}

void WizardCatalog::loadRequiredList(std::string_view relativePath, StringList& target) const {
    if (!LoadCatalogList(relativePath, target))
        throw FileError(text::w("Не удаётся открыть файл ") + store_->CatalogPath(relativePath));
}

void WizardCatalog::loadConnectionKit(std::string_view relativePath, StringList& target) {
    if (LoadCatalogList(relativePath, target)) return;
    // A missing kit is not an error here, unlike in loadRequiredList. The target is emptied so
    // that no entries of an earlier kit get expanded, and the user is told.
    target.clear();
    prompter_->message(text::w("Коплект продуктов для соединения не найден!"));
}

std::string WizardCatalog::ProductPicturePath(int absIndex) const {
    const std::string path(store_->Entry(List::TV_Path_P1, absIndex));
    // Only the first "Picture" is replaced, and the 7 skipped characters are its length:
    // "K\Picture\x.jpg" becomes "K\Pictur0\x.jpg". The tail is cut to 255 characters. Without a
    // match the path is empty, which showPicture reports as not found.
    const size_t at = path.find("Picture");
    if (at == std::string::npos) return {};
    return path.substr(0, at) + "Pictur0" + path.substr(at + 7, 255);
}

std::string WizardCatalog::VirtualCornerPicturePath(std::string_view code) {
    return "Pictur0\\" + std::string(code) + ".jpg";
}

std::string WizardCatalog::BlankPicturePath() {
    return "BLANK\\Pict_BLANK.jpg";
}

bool WizardCatalog::canShowPicture(const std::string& relativePath) const {
    try {
        // An AppError from hostPath or from the probe counts as not showable instead of reaching
        // the caller.
        return pictures_->canShow(store_->hostPath(relativePath));
    } catch (const AppError&) {
        return false;
    }
}

void WizardCatalog::showPicture(std::string& image, const std::string& relativePath) {
    // An empty path skips the probe and gets the same message as a picture that cannot be shown.
    if (!relativePath.empty() && canShowPicture(relativePath))
        image = relativePath;
    else
        prompter_->message(text::w("Изображение не найдено!"));
}

void WizardCatalog::showBlankPictures(WizardState& state) const {
    // Without the blank picture the boxes show nothing rather than a product of the discarded choice.
    const std::string picture = canShowPicture(BlankPicturePath()) ? BlankPicturePath() : std::string();
    state.Image_11 = state.Image_21 = state.Image_31 = picture;
}

void WizardCatalog::expandKitStepOne(const StringList& kit, std::string_view kitName, std::int64_t multiplier,
                                     Group& parts, Group& fasteners) {
    // A function-local static, converted once at the first call and reused for every kit.
    static const std::string fastener = text::w("Метиз");
    forEachKitEntry(kit, kitName, [&](const std::string& entry) {
        const std::string code = KitEntryCode(entry);
        if (code.empty()) return;  // blank lines and entries that begin with "_" name no part
        // A non-numeric quantity throws ConversionError, which forEachKitEntry rethrows with the
        // kit name and line. Example: per-unit 2 × multiplier 3 gives 6, shown as "6". A
        // multiplier of 0 skips every entry.
        const std::int64_t quantity = KitEntryQty(entry) * multiplier;
        if (quantity == 0) return;
        const auto part = kitProduct(code);
        // A code the catalog lacks was already noted by kitProduct and appears in the later
        // missing-codes message.
        if (!part) return;
        const std::string count = text::formatWhole(quantity);
        // Rows are appended, never merged, so the same code twice in a kit gives two rows. The
        // kind compared is the field product() reads from column 21.
        GroupAppend(part->kind == fastener ? fasteners : parts,
                    {MakeRowLine(RowForm::One, code, part->name, count, part->unit), code, part->code1,
                     part->name, count, part->unit, std::to_string(part->absIndex)});
    });
}

std::string WizardCatalog::kitLineError(std::string_view kitName, size_t index, const std::string& message) {
    return std::string(kitName) + text::w(", строка ") + std::to_string(index + 1) + ": " + message;
}

}  // namespace brenvoll::wizard

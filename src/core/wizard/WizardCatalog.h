#pragma once
// What the wizard's steps share: the catalog's products, its kit and list files and its pictures, and the
// kit codes an operation skipped because the catalog lacks them, told to the user once at its end.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ports/Ports.h"
#include "core/text/Decimal.h"
#include "core/text/Errors.h"
#include "core/wizard/WizardState.h"

namespace brenvoll::store {
class CatalogStore;
}

namespace brenvoll::wizard {

class WizardCatalog {
  public:
    WizardCatalog(const store::CatalogStore& store, Prompter& prompter, PictureProbe& pictures);

    const store::CatalogStore& store() const { return *store_; }
    Prompter& prompter() const { return *prompter_; }

    // ---- Products
    // ------------------------------------------------------------------------------------------ Catalog
    // facts of one product; all texts Windows-1251.
    struct Product {
        int absIndex = -1;
        std::string code, code1, name, unit, kind;
    };
    std::optional<int> FindProductByCode(std::string_view code) const;  // last match wins
    std::optional<int> findByLogicCode(std::string_view code) const;  // logic columns 1–20, last match wins
    std::string logicField(int absIndex, int firstColumn, int width) const;
    Product product(int absIndex) const;
    // The product of a kit or compatibility entry's code; none when the catalog lacks it: the code is noted
    // for reportMissingCodes and the caller skips the entry.
    std::optional<Product> kitProduct(const std::string& code);
    // The product whose logic code (columns 1–20) is code; none when the catalog lacks it (noted as
    // kitProduct).
    std::optional<int> logicProduct(const std::string& code);
    // TV_Dlina of a product when it can count pieces: a number greater than zero; none otherwise.
    std::optional<text::Decimal> pieceLength(int absIndex) const;
    // Tells the user that a metre product without a usable piece length cannot be counted.
    void refuseUncountable(std::string_view code);

    // ---- Codes the catalog lacks
    // --------------------------------------------------------------------------- Tells the user once which
    // kit codes the operation skipped, then forgets them.
    void reportMissingCodes();
    void forgetMissingCodes() { missingCodes_.clear(); }
    // Runs an operation that may skip kit or compatibility codes the catalog lacks, and tells the user of
    // them once at its end, also when it stops with an error.
    template <class Body>
    void reportingMissingCodes(Body&& body) {
        missingCodes_.clear();
        try {
            body();
        } catch (...) {
            reportMissingCodes();
            throw;
        }
        reportMissingCodes();
    }
    // Runs an operation that expands kits all or nothing: when it stops with an error, the wizard's state is
    // put back as it was (no group keeps part of a kit, no button changed) and the codes it skipped are
    // forgotten; otherwise the user is told once which kit or compatibility codes it skipped.
    template <class Body>
    void allOrNothing(WizardState& state, Body&& body) {
        missingCodes_.clear();
        WizardState before = state;
        try {
            body();
        } catch (...) {
            state = std::move(before);
            missingCodes_.clear();
            throw;
        }
        reportMissingCodes();
    }

    // ---- List and kit files
    // -------------------------------------------------------------------------------- LoadCatalogList: the
    // list file at the catalog path replaces target; false (target untouched) when the file cannot be opened.
    // A file that opens but is malformed throws its FileError.
    bool LoadCatalogList(std::string_view relativePath, StringList& target) const;
    // A list the operation cannot go on without: FileError naming the file when it cannot be opened.
    void loadRequiredList(std::string_view relativePath, StringList& target) const;
    // A connection kit: "Коплект продуктов для соединения не найден!" and an empty target when missing.
    void loadConnectionKit(std::string_view relativePath, StringList& target);
    // Expands a kit with the step-1 rules: quantity = per-unit quantity × multiplier as a whole number,
    // entries of quantity 0 skipped, each part its own form-1 row, "Метиз" into fasteners, the rest into
    // parts.
    void expandKitStepOne(const StringList& kit, std::string_view kitName, std::int64_t multiplier,
                          Group& parts, Group& fasteners);
    // Runs expand(entry) for every entry of a kit; an error of an entry names the kit (a catalog path, or
    // the kit view the user sees) and the entry's line.
    template <class Expand>
    static void forEachKitEntry(const StringList& kit, std::string_view kitName, Expand&& expand) {
        for (size_t i = 0; i < kit.size(); ++i) {
            try {
                expand(kit[i]);
            } catch (const ConversionError& e) {
                throw ConversionError(kitLineError(kitName, i, e.message()));
            }
        }
    }

    // ---- Pictures
    // ------------------------------------------------------------------------------------------ Picture
    // paths relative to the catalog root.
    std::string ProductPicturePath(int absIndex) const;
    static std::string VirtualCornerPicturePath(std::string_view code);
    static std::string BlankPicturePath();
    // Whether the picture at the catalog path can be shown; a path that leads outside the catalog cannot.
    bool canShowPicture(const std::string& relativePath) const;
    // Shows the picture in `image` when it can be shown; "Изображение не найдено!" and the old picture kept
    // otherwise.
    void showPicture(std::string& image, const std::string& relativePath);
    // The blank picture into Image_11, Image_21 and Image_31 (nothing shown when it cannot be).
    void showBlankPictures(WizardState& state) const;

  private:
    static std::string kitLineError(std::string_view kitName, size_t index, const std::string& message);

    const store::CatalogStore* store_;
    Prompter* prompter_;
    PictureProbe* pictures_;
    std::vector<std::string> missingCodes_;
};

}  // namespace brenvoll::wizard

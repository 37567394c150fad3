#pragma once
// The window boundary: program text is Windows-1251, widgets hold QString.
#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/Cp1251.h"
#include "core/text/FileNames.h"

namespace brenvoll::ui {

inline QString qs(std::string_view cp1251) {
    return QString::fromStdString(text::toUtf8(cp1251));
}

// None when the typed text holds a character the code page cannot hold.
inline std::optional<std::string> cp(const QString& typed) {
    return text::fromUtf8(typed.toStdString());
}

// File names: a path's name as a widget shows it, and the path a widget's name stands for.
inline QString qpath(const std::filesystem::path& path) {
    return QString::fromStdString(text::utf8FromPath(path));
}
inline std::filesystem::path pathOf(const QString& name) {
    return text::pathFromUtf8(name.toStdString());
}

}  // namespace brenvoll::ui

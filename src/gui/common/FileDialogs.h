#pragma once

#include <optional>
#include <string>

class QWidget;

namespace tvr7::gui {

// The file dialog of the main window; nullopt when the user cancels.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // `filter` in the form "Data File (*.dat)".
    virtual std::optional<std::string> openPath(const std::string& filter) = 0;
    virtual std::optional<std::string> savePath(const std::string& filter,
                                                const std::string& presetPath) = 0;
};

// The platform's file dialogs.
class QtFileDialogs : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    std::optional<std::string> openPath(const std::string& filter) override;
    std::optional<std::string> savePath(const std::string& filter,
                                        const std::string& presetPath) override;

private:
    QWidget* parent_;
};

}  // namespace tvr7::gui

#pragma once
// The content of a text file shipped under assets/ (tables, term lists), read whole.
#include <filesystem>
#include <string>

namespace engine {

class TextAsset {
public:
    TextAsset(std::string address, std::filesystem::path file, std::string text)
        : address_(std::move(address)), file_(std::move(file)), text_(std::move(text)) {}

    const std::string& address() const { return address_; }
    const std::filesystem::path& file() const { return file_; }
    const std::string& text() const { return text_; }

private:
    std::string address_;
    std::filesystem::path file_;
    std::string text_;
};

}  // namespace engine

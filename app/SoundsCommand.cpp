// `critter-bench sounds --out DIR`: writes every synthesized sound as a WAV file, to
// listen to them or measure them with audio tools.
#include "app/SoundsCommand.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "content/sound/SoundBank.h"

void RegisterSoundsCommand(CLI::App& app) {
    auto* cmd = app.add_subcommand("sounds", "Write every game sound as a WAV file");
    // Static because the callback runs during parsing, after this function has returned; a local
    // would be gone by then.
    static std::string out = ".";
    cmd->add_option("--out", out, "Folder for the WAV files")->capture_default_str();
    cmd->callback([] {
        // The error code keeps create_directories from throwing. A folder that could not be made
        // shows up below, when the first file fails to open.
        std::error_code ec;
        std::filesystem::create_directories(out, ec);
        for (const auto& clip : game::content::SoundBank::RenderAll()) {
            const std::filesystem::path path = std::filesystem::path(out) / (clip->name() + ".wav");
            const std::vector<uint8_t> wav = clip->EncodeWav();
            std::ofstream f(path, std::ios::binary);
            f.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
            // A stream that failed to open stays failed through write, so this catches a bad path
            // too. The throw ends the command at the first such file, leaving earlier ones in
            // place.
            if (!f) {
                std::cerr << "cannot write " << path.string() << "\n";
                throw CLI::RuntimeError(1);
            }
            std::cout << path.string() << "  " << clip->length() << " s\n";
        }
    });
}

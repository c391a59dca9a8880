/*
 * Ties a randomly numbered folder in the system's temporary directory, and the choice of program
 * folder, to the lifetimes of two objects. Declare the TempFolder before the scope that points at
 * it: destruction runs in reverse, so the previous program folder is set again before the
 * directory goes.
 */
#pragma once
// A fresh folder for a test, removed afterwards; optionally made the program folder.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "core/util/files.h"

namespace spanwright::testing_support {

class TempFolder {
public:
    TempFolder()
    {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() / ("spanwright-test-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder()
    {
        std::error_code ec;
        // Owner rights come back first, since a folder left read-only could not be emptied. Both
        // calls report into `ec`, because an exception leaving a destructor would end the program.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the folder while the first object still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    void Write(std::string_view name, std::string_view bytes) const
    {
        std::ofstream out(path_ / name, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string Read(std::string_view name) const { return ReadFileBytes(path_ / name).value_or("<missing>"); }

private:
    std::filesystem::path path_;
};

// Makes a folder the program folder for the life of the object.
class ProgramFolderScope {
public:
    explicit ProgramFolderScope(const std::filesystem::path& folder) : previous_(ProgramFolder())
    {
        SetProgramFolder(folder);
    }
    ~ProgramFolderScope() { SetProgramFolder(previous_); }

private:
    std::filesystem::path previous_;
};

}  // namespace spanwright::testing_support

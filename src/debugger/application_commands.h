#pragma once

#include <string>
#include <vector>

namespace tarnwick::debugger {

class CLIDeclarations;

/// The library's commands on scenes and the frame rate.
class ApplicationCommands {
public:
    /// "Application.LoadLevel SCENE": loads the scene alone.
    static std::string LoadScene(const std::vector<std::string>& argv);
    /// "Application.reloadscene".
    static std::string ReloadScene(const std::vector<std::string>& argv);
    /// "Application.targetframerate [RATE]": 0, the platform's own rate, without a number.
    static std::string SetTargetFramerate(const std::vector<std::string>& argv);

    static void DeclareCommands(CLIDeclarations& declare);
};

}  // namespace tarnwick::debugger

#pragma once

#include <QProcess>

#include <filesystem>
#include <string>
#include <vector>

/// How a run of a program ended.
struct Outcome {
    /// The exit status, or -1 if the program crashed or had to be killed.
    int status;
    std::string output;
    std::string errors;
};

/// Runs a program as on a machine without a display. Variables are given as "NAME=value".
inline Outcome runProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::filesystem::path& directory,
                          const QStringList& variables = {}) {
    QStringList command{"-uDISPLAY", "-uWAYLAND_DISPLAY", "-uXDG_SESSION_TYPE",
                        "-uQT_QPA_PLATFORM"};
    command << variables << QString::fromStdString(program);
    for (const std::string& argument : arguments) {
        command << QString::fromStdString(argument);
    }

    QProcess process;
    process.setWorkingDirectory(QString::fromStdString(directory));
    process.start("env", command);
    constexpr int hangMilliseconds = 180'000;
    const bool exited =
        process.waitForFinished(hangMilliseconds) && process.exitStatus() == QProcess::NormalExit;
    return {exited ? process.exitCode() : -1, process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

#pragma once

#include <functional>
#include <optional>
#include <string>

// As many processes as the machine has cores.
int allCores();

// Runs each job in a process of its own, since the game keeps static state, at most `parallel` at a time. `report`
// gets each job's result in this process, or none when the job crashed or hung. Call it before any thread has started.
void runInProcesses(int jobCount, int parallel, const std::function<std::string(int job)>& run,
    const std::function<void(int job, const std::optional<std::string>& result)>& report);

// The same for one job.
std::optional<std::string> runInProcess(const std::function<std::string()>& run);

#pragma once

#include <optional>
#include <string>

// How far the player has come with the tasks, as kept in the preferences.
namespace taskState {

int GetLineTaskID();
void GetLineTaskID(int id);
bool GetLineTaskIDStatue(int id);  // it has been claimed
void SetLineTaskIDStatue(int id);
// The number of completed levels.
int GetUnLockManLevel();

// Today's task. At the first call of a new day it draws one and wipes the tallies.
int GetDayTaskID();
int secondsLeftInDay();
bool GethadClickClaim();
void GethadClickClaim(bool claimed);
// Until the daily claim button has been pressed once, every day brings the same task.
bool IsGetDayTaskFristID();
void IsGetDayTaskFristID(bool pressed);

// For development: the tasks start over, from the first line task and a new day.
void DeleteTaskData();

// The last claimed level in the server's task record: 0 for an error code, nothing for an unreadable reply.
std::optional<int> claimedLevelIn(const std::string& reply);

}  // namespace taskState

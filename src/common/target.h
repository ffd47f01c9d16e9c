#pragma once

// The goal shown for a level.
enum class Target { Top, Cherry, none, CleanAll, Collect };

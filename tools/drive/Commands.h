#pragma once

#include "tools/drive/Arguments.h"
#include "tools/drive/Session.h"

#include <map>

/// Carries a command out and returns what it adds to its answer; throws `CommandError` to fail.
using Command = Value (*)(Session& session, Arguments& arguments);
using CommandTable = std::map<std::string, Command, std::less<>>;

// Each file of commands adds its own; docs/testing.md describes them all.

void addHostCommands(CommandTable& table);
void addScreenCommands(CommandTable& table);
void addDialogCommands(CommandTable& table);
void addSaveCommands(CommandTable& table);
void addGameCommands(CommandTable& table);
void addMonkeyCommands(CommandTable& table);

/// The answer of `look`, without the requests.
Value describeScreen();

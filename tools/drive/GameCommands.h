#pragma once

#include "tools/drive/Session.h"

class CBubbleGame;

/// Makes a level the current one, and waits on an empty screen until the host has served it.
void fetchLevel(Session& session, int id);
/// Goes into the level that was fetched, ready for input.
void enterLevel(Session& session);
/// The game screen on stage; fails the command when there is none.
CBubbleGame& runningGame();
/// Runs frames, answering tutorials, until a shot can be fired (true) or the level is decided (false).
bool waitUntilReady(Session& session);
/// Aims and fires by touch, 90 being straight up, and runs frames until the shot has left.
void shootAt(Session& session, double degrees);

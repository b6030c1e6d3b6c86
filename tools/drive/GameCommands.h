#pragma once

#include "tools/drive/Session.h"

class CBubbleGame;

/// The game screen on stage; fails the command when there is none.
CBubbleGame& runningGame();
/// Runs frames, answering tutorials, until a shot can be fired (true) or the level is decided (false).
bool waitUntilReady(Session& session);
/// Aims and fires by touch, 90 being straight up, and runs frames until the shot has left.
void shootAt(Session& session, double degrees);

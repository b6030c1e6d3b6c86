#pragma once

/// Fills the table of all screens and tells the application to start with the start screen. A host calls it
/// once, before `AppShell::applicationDidFinishLaunching`.
void installScreens();

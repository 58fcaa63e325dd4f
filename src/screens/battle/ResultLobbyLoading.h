#pragma once

// The way back from the result windows: the loading pipeline cleared, one
// asynchronous scene step for the lobby scene "Main" and, for another round,
// the step that presses the same mode button on "MainUI" again; started with
// the loading window. Logs an error when there is no loading manager.
void LoadLobbyFromResult(bool nextRound);

#pragma once

// The placed element kinds and the moving and hiding scene parts: their
// classes and scene fields in the engine's class registry, and their
// snapshot records in the record registry.
void RegisterPlacedElementComponents();
void RegisterPlacedElementRecords();

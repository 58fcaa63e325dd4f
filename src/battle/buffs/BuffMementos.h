#pragma once

class MementoRegistry;

// Makes the buff records known to the snapshot reader and writer by their
// class names.
void RegisterBuffMementos(MementoRegistry& registry);

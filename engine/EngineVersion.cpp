namespace Engine {
// Bumped when the scene or template file format changes.
extern const int kSceneFormatVersion = 1;
}

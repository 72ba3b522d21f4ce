// Anchor for the game library; the game's subsystems live in the folders beside it.
namespace vorn::game {
int GameLibraryVersion() { return 1; }
}  // namespace vorn::game

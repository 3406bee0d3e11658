#pragma once
// The state reads and writes of the play scene (inventory records, cabinet and
// item states, hotspot lists), in one place, so the play-scene root, the bar and
// the scene views share a single route to the state facade.
#include <string>
#include <vector>

namespace playstate {

std::vector<std::string> Inventory();
void AddItem(const std::string& name, int times);
// True when the item is used up (or was not held).
bool UseItem(const std::string& name);
int ItemCount(const std::string& name);

int GuiZiState(const std::string& guiziName, int level, int scene);
void ChangeGuiZiState(int guiziName, int level, int scene, bool open);
bool ItemTaken(const std::string& name, int level);
void SetItemTaken(const std::string& name, int level);
int OverGuiZi(int level, int scene, int index);
void SaveOverGuiZi(int level, int scene, int index, int value);
std::string CanOpenList(int level, int scene);
std::string DontCanOpenList(int level, int scene);
void AddCanOpen(const std::string& number, int scene, int level);
void AddDontCanOpen(const std::string& number, int scene, int level);

// Parts of a comma-joined list, empty parts dropped; "-1" and "" are empty lists.
std::vector<std::string> SplitList(const std::string& list);

}  // namespace playstate

#pragma once
// Points the scene operations' links at the play scene: the state facade, the
// play-scene root with its registries and bar, the panel stack, the tap binder
// and the UI pictures and texts. The play-scene root calls it at creation, after
// every new Engine has put the links back to their stand-ins.
namespace PlaySceneLinks {
void Connect();
}

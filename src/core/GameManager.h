#pragma once
// PLACEHOLDER for the real GameManager, which another change replaces: only the
// fields the state store reads. Delete this file when the real one lands.
class GameManager {
public:
    static inline int cur_level = 4;  // chapter being played; 122 outside any chapter
    static inline int cur_scene = 1;
    static inline int Max_level = 4;
};

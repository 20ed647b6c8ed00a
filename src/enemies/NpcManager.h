#pragma once
// How many of the owned allies the next defence level places; chosen in the ally-count view
// before the level and kept until the next choice.
class NpcManager {
public:
    static NpcManager instance;

    int npcCountToUse = 0;

    // The choice, never more than the allies still owned: an ally lost since the choice was made
    // (a retry after deaths skips the view) cannot be placed again.
    int NpcCountToUse() const;
    void NpcCountToUse(int count) { npcCountToUse = count < 0 ? 0 : count; }
    // The allies the player owns (the ally item's count in the record); 0 without a record.
    static int OwnedCount();
};

"""Drawing helpers for the places: plants, buildings, animals and far ranges, all lit from the left."""

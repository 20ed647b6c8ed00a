#pragma once
// One dish of the rest area's bar: what it costs and how much energy it gives back.
#include <string>

#include "platform/assets/TemplateRef.h"

struct RestAreaFoodData {
    std::string name;
    platform::TemplateRef prefebFood;  // the dish served on a table
    std::string sprite;
    int cost = 0;
    int energy = 0;

    void Fields(platform::FieldVisitor& v) {
        v("name", name);
        v("prefebFood", prefebFood);
        v("sprite", sprite);
        v("cost", cost);
        v("energy", energy);
    }
};

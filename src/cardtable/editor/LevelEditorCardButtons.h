#pragma once

#include "engine/Names.h"

// What a level designer can do to the placeholder of a layout that this sits on.
class LevelEditorCardButtons : public engine::Component {
public:
    // By one layer.
    void MoveUp();
    void MoveDown();

    void Left();
    void Right();
    void Up();
    void Down();

    // Turns the card over, keeping its tilt on screen.
    void Flip();
    // About the middle of the table.
    void Mirror();

private:
    void MoveBy(Vec3 offset);
};

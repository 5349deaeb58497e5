#pragma once

// The engine's everyday names, for the code above it. The scene tree comes whole; the rest is only declared, so include
// its own header where it is used.

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

namespace engine {
class Animator;
class AudioSource;
class Button;
class Camera;
class Canvas;
class Clock;
class Image;
class Input;
class InputField;
class ParticleSystem;
class Random;
class RichText;
class Screen;
class ScrollView;
class Settings;
class SpriteRenderer;
class Text;
class Time;
class Toggle;
struct DateTime;
struct TimeSpan;
}  // namespace engine

using engine::Action, engine::Bind, engine::Event, engine::Log, engine::Ref;
using engine::Animator, engine::Button, engine::Canvas, engine::Image, engine::InputField, engine::ParticleSystem;
using engine::AudioSource, engine::Input, engine::Random, engine::Settings;
using engine::Camera, engine::Instantiate, engine::Object, engine::Scene, engine::Screen, engine::Template;
using engine::Clock, engine::DateTime, engine::Time, engine::TimeSpan;
using engine::Color, engine::Vec2, engine::Vec3;
using engine::EndOfFrame, engine::NextFrame, engine::Seconds, engine::Sequence, engine::SequenceHandle;
using engine::RichText, engine::ScrollView, engine::Sprite, engine::SpriteRenderer, engine::Text, engine::Toggle;

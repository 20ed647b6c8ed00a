#pragma once
// Forward declarations of the engine classes that game headers name by pointer or Ref only, so a
// header can hold a platform::Ref<platform::Text> without pulling in the widget's definition.

namespace platform {

// Object model
class Component;
class GameObject;
class Transform;

// Physics and navigation
class BoxCollider;
class CharacterController;
class Collider;
class NavMeshAgent;
class Rigidbody;

// Animation and sound
class Animator;
class AudioListener;

// Rendering
class Camera;
struct CameraNoise;
class CameraRig;
class LineRenderer;
class MeshRenderer;
class Minimap;
class ParticleSystem;
class RenderTexture;
class SpriteRenderer;
class TextMesh;

// Widgets
class Button;
class CanvasGroup;
class Dropdown;
class Image;
class Joystick;
class RawImage;
class RectTransform;
class ScrollRect;
class Text;

// Services
class LocalAd;
class LocalAdService;
class LocalInterstitialAd;
class LocalRewardedAd;

}  // namespace platform

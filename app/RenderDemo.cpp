/*
 * Builds a scene in code: a camera, a tiled lawn and sprites placed by row, with small components
 * that move or recolour them. Positions and sorting layer names are worked out from row and column
 * numbers, so an object's place and its layer should be given the same row. Flash, wave, hue and
 * rise are computed afresh from the clock each frame, while walkers add a step to their last
 * position. The shooter is driven by a timer and makes short-lived objects that reuse the walker.
 */
#include "app/RenderDemo.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/PictureCache.h"
#include "engine/render/SpriteRenderer.h"

namespace vorn::demo {

namespace {

// The demo lawn: 9 columns by 5 rows of 1.4 x 1.6 cells, centred a little left.
constexpr float kLawnLeft = -7.0f;
// The y axis points up and rows count downward from this edge, so the lawn spans y from 4 to -4
// and x from -7 to 5.6.
constexpr float kLawnTop = 4.0f;
constexpr float kCellWidth = 1.4f;
constexpr float kCellHeight = 1.6f;
constexpr int kRows = 5;

// The ground line lies 0.3 above the row's lower edge: row 0 gives 4 - 1.6 + 0.3 = 2.7, and row 3
// gives -2.1.
float GroundY(int row) { return kLawnTop - kCellHeight * static_cast<float>(row + 1) + 0.3f; }
// The half cell leads to the middle of the column: column 1 gives -7 + 1.4 * 1.5 = -4.9.
float CellX(int column) { return kLawnLeft + kCellWidth * (static_cast<float>(column) + 0.5f); }
std::string Layer(int row, const char* kind) { return "Row" + std::to_string(row) + "-" + kind; }

}  // namespace

// Walks along x at a steady speed and wraps round between two edges.
class DemoWalker : public Component {
    VORN_COMPONENT(DemoWalker, Component)
public:
    float speed = -0.4f;
    float minX = -8, maxX = 9;
    void VisitFields(FieldVisitor& v) override {
        v.Field("speed", speed);
        v.Field("minX", minX);
        v.Field("maxX", maxX);
    }
    void Update() override {
        Transform& t = GetTransform();
        Vec3 p = t.Position();
        // Scaling by the frame's time makes speed a distance per second: at 1/60 s a frame, -0.4
        // moves about 0.0067 to the left.
        p.x += speed * Time::DeltaTime();
        // Lands exactly on the other edge and drops any overshoot. Both tests are strict, so a
        // walker just put at maxX is not sent back by the next line.
        if (p.x < minX) p.x = maxX;
        if (p.x > maxX) p.x = minX;
        t.SetPosition(p);
    }
};

// Flashes its creature-material sprite as if hit every `interval` seconds.
class DemoHitFlasher : public Component {
    VORN_COMPONENT(DemoHitFlasher, Component)
public:
    float interval = 0.5f, flashTime = 0.1f;
    void VisitFields(FieldVisitor& v) override {
        v.Field("interval", interval);
        v.Field("flashTime", flashTime);
    }
    void Update() override {
        // With the creature material, alpha is the strength of the flash, and 0 is the resting
        // look. By default, 1.05 s leaves a remainder of 0.05 and flashes, while 1.2 s leaves 0.2
        // and does not.
        if (auto* sprite = GetComponent<SpriteRenderer>())
            sprite->color.a = std::fmod(static_cast<float>(Time::Now()), interval) < flashTime ? 0.9f : 0.0f;
    }
};

// Runs a wave along its sprite, as a sprite wave driver would.
class DemoWaveDriver : public Component {
    VORN_COMPONENT(DemoWaveDriver, Component)
public:
    float length = 1.6f, amplitude = 0.06f, speed = 0.8f;
    void VisitFields(FieldVisitor& v) override {
        v.Field("length", length);
        v.Field("amplitude", amplitude);
        v.Field("speed", speed);
    }
    void Update() override {
        auto* sprite = GetComponent<SpriteRenderer>();
        if (!sprite) return;
        Material& m = sprite->GetMaterial();
        // Length and amplitude are sent again each frame, so a change to the fields shows at once.
        m.SetFloat("_Length", length);
        m.SetFloat("_Amplitude", amplitude);
        // Only the offset changes with time, which makes the wave travel: at 2 s it is 1.6 with
        // the default speed.
        m.SetFloat("_Offset", static_cast<float>(Time::Now()) * speed);
    }
};

// Turns its sprite's hue by 60 degrees a second, in whole degrees.
class DemoHueRotator : public Component {
    VORN_COMPONENT(DemoHueRotator, Component)
public:
    float degreesPerSecond = 60;
    void VisitFields(FieldVisitor& v) override { v.Field("degreesPerSecond", degreesPerSecond); }
    void Update() override {
        // The angle is not wrapped here: after 7 s it is 420, not 60. Rounding down means that a
        // slow turn sends the same value for several frames.
        if (auto* sprite = GetComponent<SpriteRenderer>())
            sprite->GetMaterial().SetFloat("_Hue", std::floor(static_cast<float>(Time::Now()) * degreesPerSecond));
    }
};

// Climbs out of the ground and sinks back, hidden below the ground line by its mask.
class DemoRiser : public Component {
    VORN_COMPONENT(DemoRiser, Component)
public:
    float groundY = 0, depth = 1.9f, period = 4;
    void VisitFields(FieldVisitor& v) override {
        v.Field("groundY", groundY);
        v.Field("depth", depth);
        v.Field("period", period);
    }
    void Start() override {
        // The mask line is set once, so groundY has to be in place before Start; a later change
        // would move the climb but not the mask.
        if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->SetMaskBelow(groundY);
    }
    void Update() override {
        // Runs from 0 up to 1 in each period, so period must not be zero.
        float phase = std::fmod(static_cast<float>(Time::Now()), period) / period;
        // The shift by a quarter turn starts the cycle at its lowest point. Phase 0 gives -0.8 +
        // 0.55 = -0.25, clamped to 0 (sunk); phase 0.5 gives 1.35, clamped to 1 (out). The
        // clamping makes the creature rest at both ends before it turns.
        float out = Clamp01(std::sin(phase * 2 * kPi - kPi / 2) * 0.8f + 0.55f);
        Vec3 p = GetTransform().Position();
        // At out = 0 the creature is a full depth below the ground line, at 1 it stands on it;
        // 0.55 leaves it 1.9 * 0.45 = 0.855 below.
        p.y = groundY - depth * (1 - out);
        GetTransform().SetPosition(p);
    }
};

// Fires a seed shot along its row every `interval` seconds.
class DemoShooter : public Component {
    VORN_COMPONENT(DemoShooter, Component)
public:
    int row = 0;
    float interval = 1.4f;
    void VisitFields(FieldVisitor& v) override {
        v.Field("row", row);
        v.Field("interval", interval);
    }
    // The timer finds the method by this name, so it has to match the registered one.
    void Start() override { InvokeRepeating("Action_Fire", 0.3f, interval); }
    void Action_Fire() {
        Object* pea = Object::Create("Pea");
        pea->GetTransform().SetPosition(GetTransform().Position() + Vec3(0.46f, 1.04f, 0));
        auto* sprite = pea->AddComponent<SpriteRenderer>();
        sprite->picture.Set(LoadPicture("pictures/demo/pea.svg"));
        sprite->SetSortingLayerName(Layer(row, "Projectile"));
        auto* walker = pea->AddComponent<DemoWalker>();
        walker->speed = 4;
        // A shot covers 4 * 4 = 16 units in its life. From column 1 it starts near -4.4 and would
        // pass the default edge at 9, then reappear on the left; 100 is out of its reach.
        walker->maxX = 100;
        // Keeps shots from piling up: with a life of 4 s and one shot every 1.4 s, a shooter has
        // about three in flight.
        Destroy(pea, 4);
    }
};

VORN_REGISTER_COMPONENT_PLAIN(DemoWalker, "Demo::Walker");
VORN_REGISTER_COMPONENT_PLAIN(DemoHitFlasher, "Demo::HitFlasher");
VORN_REGISTER_COMPONENT_PLAIN(DemoWaveDriver, "Demo::WaveDriver");
VORN_REGISTER_COMPONENT_PLAIN(DemoHueRotator, "Demo::HueRotator");
VORN_REGISTER_COMPONENT_PLAIN(DemoRiser, "Demo::Riser");
// Of these components, the shooter alone has a method called by name, so it needs the longer
// registration.
VORN_REGISTER_COMPONENT(DemoShooter, "Demo::Shooter",
                        [](TypeBuilder<DemoShooter>& t) { t.Method("Action_Fire", &DemoShooter::Action_Fire); });

namespace {

// Returns the renderer rather than the object: callers set the look on it directly and reach the
// object through Owner() to add behaviour.
SpriteRenderer* Place(const char* name, const char* picture, Vec3 position, const std::string& layer, int order = 0) {
    Object* o = Object::Create(name);
    o->GetTransform().SetPosition(position);
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->picture.Set(LoadPicture(std::string("pictures/demo/") + picture));
    sprite->SetSortingLayerName(layer);
    sprite->SetSortingOrder(order);
    return sprite;
}

// Creatures using this differ through their sprite's color, not through changes to the material,
// which is meant to be shared.
std::shared_ptr<Material> CreatureMaterial() { return MaterialCache::Instance().Get("materials/creature.json"); }

}  // namespace

void BuildRenderDemo() {
    Object* cameraObject = Object::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>()->backgroundColor = Color(0.42f, 0.29f, 0.18f, 1);

    SpriteRenderer* lawn = Place("Lawn", "lawn_tile.svg", {kLawnLeft, kLawnTop - kCellHeight * kRows, 0}, "Normal");
    lawn->drawMode = SpriteDrawMode::Tiled;
    // 12.6 by 8 units, counted from the grid's lower left corner at (-7, -4), covers the nine
    // columns and five rows.
    lawn->size = {kCellWidth * 9, kCellHeight * kRows};

    SpriteRenderer* banner = Place("Banner", "banner.svg", {0, 5.2f, 0}, "UI-Lower");
    banner->Owner().AddComponent<DemoWaveDriver>();

    for (int row : {0, 1, 3}) {
        // Row 3's plant stands one column further right, at x -3.5 instead of -4.9.
        SpriteRenderer* plant = Place("Plant", "plant.svg", {CellX(row == 3 ? 2 : 1), GroundY(row), 0}, Layer(row, "Plant"));
        plant->Owner().AddComponent<DemoShooter>()->row = row;
    }

    // Row 1: a cold zombie, tinted blue, walking in.
    SpriteRenderer* cold = Place("Cold Zombie", "zombie.svg", {2.2f, GroundY(1), 0}, Layer(1, "Zombie"));
    cold->SetSharedMaterial(CreatureMaterial());
    // The colour is the tint; alpha 0 means no flash, not an invisible sprite.
    cold->color = Color(0.55f, 0.75f, 1, 0);
    cold->Owner().AddComponent<DemoWalker>()->speed = -0.22f;

    // Row 2: a zombie being hit, flashing; it stands over the row above.
    SpriteRenderer* hit = Place("Hit Zombie", "zombie.svg", {2.6f, GroundY(2), 0}, Layer(2, "Zombie"));
    hit->SetSharedMaterial(CreatureMaterial());
    hit->color = Color(1, 1, 1, 0);
    hit->Owner().AddComponent<DemoHitFlasher>();

    // Row 3: a zombie climbing out of the ground behind a heap of soil, soil flying.
    SpriteRenderer* riser = Place("Rising Zombie", "zombie.svg", {4.2f, GroundY(3), 0}, Layer(3, "Zombie"));
    riser->SetSharedMaterial(CreatureMaterial());
    riser->color = Color(1, 1, 1, 0);
    // This is the height the sprite was placed at, so it stands there when fully out and the mask
    // cuts along the same line.
    riser->Owner().AddComponent<DemoRiser>()->groundY = GroundY(3);
    Place("Soil Heap", "dirt_mound.svg", {4.2f, GroundY(3), 0}, Layer(3, "Fx"));
    Object* dirt = Object::Create("Flying Soil");
    dirt->GetTransform().SetPosition({4.2f, GroundY(3) + 0.1f, 0});
    auto* soil = dirt->AddComponent<ParticleEmitter>();
    soil->SetSortingLayerName(Layer(3, "Fx"));
    soil->rate = 22;
    soil->lifetime = {0.6f, 1.0f};
    soil->speed = {2.5f, 4};
    soil->spread = 70;
    // Soil thrown straight up at 4 stops rising after 4/9 s, about 0.44, which is less than the
    // shortest life of 0.6 s, so it is also seen falling.
    soil->gravity = {0, -9};
    soil->startSize = {0.16f, 0.28f};
    soil->endSizeFactor = 0.6f;
    soil->startColor = Color(0.5f, 0.32f, 0.17f, 1);
    soil->endColor = Color(0.43f, 0.27f, 0.15f, 0.6f);
    soil->shape = EmitterShape::Line;
    soil->shapeSize = {0.9f, 0};

    // Row 4: a zombie turned to the plants' side, mirrored, walking right.
    SpriteRenderer* turned = Place("Turned Zombie", "zombie.svg", {-3.0f, GroundY(4), 0}, Layer(4, "Zombie"));
    turned->SetSharedMaterial(CreatureMaterial());
    turned->color = Color(1, 0.8f, 1, 0);
    // Mirrors the picture only: the walker changes the position and ignores the scale, so walking
    // right still takes a positive speed.
    turned->GetTransform().SetLocalScale({-1, 1, 1});
    turned->Owner().AddComponent<DemoWalker>()->speed = 0.3f;

    // A gem dropped on row 2, shimmering through the hues.
    SpriteRenderer* gem = Place("Gem", "gem.svg", {-1.2f, GroundY(2) + 0.35f, 0}, Layer(2, "Fx"));
    gem->Owner().AddComponent<DemoHueRotator>();
}

void AttachSunLook(Object& drifter, float size) {
    auto* sprite = drifter.AddComponent<SpriteRenderer>();
    sprite->picture.Set(LoadPicture("pictures/demo/sun_glow.svg"));
    sprite->SetSortingLayerName("UI-Lower");
    // Takes the picture to be 0.9 units across at scale 1, so a size of 1.8 gives a scale of 2.
    float scale = size / 0.9f;
    // Replaces the drifter's own scale instead of multiplying it.
    drifter.GetTransform().SetLocalScale({scale, scale, 1});
}

}  // namespace vorn::demo

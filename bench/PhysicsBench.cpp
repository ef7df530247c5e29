// One frame of a 64 x 64 board, walled all round and with pillars inside: 4,096 static boxes (a
// wall or a floor tile on every cell), a trigger on every floor cell, and one box sliding across
// it that turns at every wall stop. Ours, its heap allocations per frame, and (when installed)
// the same board and slide in Box2D, timed in the same run and given as a ratio. Then ours on a
// 128 x 128 board (16,384 static boxes), whose frame should cost what the 64 x 64 one does: the
// cost follows what moves, not the size of the board.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

#ifdef MUD_HAVE_BOX2D
#include <box2d/box2d.h>
#endif

namespace {

using eng::Vec3;

constexpr int BoardSize = 64;
constexpr int LargeBoardSize = 128;
constexpr float Speed = 10;
constexpr float FrameTime = 1.0f / 60;
constexpr int WarmUpFrames = 3000; // long enough for the slide to have visited most of the board

bool IsWall(int x, int z, int size) {
    const bool border = x == 0 || z == 0 || x == size - 1 || z == size - 1;
    return border || (x % 8 == 4 && z % 8 == 4);
}

// The direction after each wall stop: a fixed pseudo-random sequence, never straight back into
// the wall just met, so that both simulations take the same path across the whole board.
class Turns {
public:
    eng::Vec2 Next() {
        state_ = state_ * 1103515245u + 12345u;
        int next = static_cast<int>(state_ >> 16 & 3u);
        if (next == last_) next = (next + 1) % 4;
        last_ = next; // the next wall stop will be this way
        return Directions[static_cast<size_t>(next)] * Speed;
    }

private:
    static constexpr std::array<eng::Vec2, 4> Directions{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    uint32_t state_ = 1;
    int last_ = -1;
};

// ---- ours -----------------------------------------------------------------------------------

class Slider final : public eng::Component {
public:
    void OnCollisionEnter(const eng::Collision&) override {
        const Vec3 p = transform().position();
        transform().SetPosition(Vec3(eng::RoundHalfEven(p.x), p.y, eng::RoundHalfEven(p.z)));
        const eng::Vec2 v = turns_.Next();
        GetComponent<eng::Rigidbody>()->velocity = Vec3(v.x, 0, v.y);
    }

private:
    Turns turns_;
};

class Paint final : public eng::Component {
public:
    void OnTriggerEnter(eng::Collider&) override { ++*entries; }
    int64_t* entries = nullptr;
};

} // namespace

// Registered, so that the engine knows they have no frame steps to call.
MUD_COMPONENT_NAMED(Slider, "PhysicsBenchSlider") {}
MUD_COMPONENT_NAMED(Paint, "PhysicsBenchPaint") {}

namespace {

class OurBoard {
public:
    explicit OurBoard(int size = BoardSize) {
        for (int x = 0; x < size; ++x)
            for (int z = 0; z < size; ++z) {
                const auto fx = static_cast<float>(x), fz = static_cast<float>(z);
                if (IsWall(x, z, size)) {
                    AddBox("Wall", Vec3(fx, 0.5f, fz), Vec3(1), false);
                    continue;
                }
                AddBox("Floor", Vec3(fx, -0.5f, fz), Vec3(1), false);
                AddBox("Mud", Vec3(fx, 0.5f, fz), Vec3(0.9f, 1, 0.9f), true).AddComponent<Paint>().entries = &entries;
            }
        eng::GameObject& runner = AddBox("Runner", Vec3(1, 0.5f, 1), Vec3(0.8f), false);
        runner.AddComponent<eng::Rigidbody>().velocity = Vec3(Speed, 0, 0);
        runner.AddComponent<Slider>();
    }
    void Frame() { engine_.Frame(FrameTime); }
    int64_t entries = 0; // of the slider into mud triggers

private:
    eng::GameObject& AddBox(const char* name, const Vec3& position, const Vec3& size, bool trigger) {
        eng::GameObject& object = engine_.CreateObject(name);
        object.transform().SetPosition(position);
        auto& box = object.AddComponent<eng::BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        return object;
    }
    eng::Engine engine_;
};

void BoardFrame(benchmark::State& state, int size) {
    OurBoard board(size);
    for (int i = 0; i < WarmUpFrames; ++i) board.Frame();
    const uint64_t before = eng::bench::Allocations();
    const int64_t entered = board.entries;
    for (auto _ : state) board.Frame();
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(eng::bench::Allocations() - before) / frames;
    state.counters["mud_entries_per_frame"] = static_cast<double>(board.entries - entered) / frames;
}
BENCHMARK_CAPTURE(BoardFrame, 64, BoardSize)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BoardFrame, 128, LargeBoardSize)->Unit(benchmark::kMicrosecond);

// ---- Box2D ----------------------------------------------------------------------------------

#ifdef MUD_HAVE_BOX2D

// The board plane (x, z) is Box2D's (x, y). All tiles are fixtures of one static body, the way
// Box2D likes a tile map best. Floor tiles lie under the slider in our world, so here they are
// filtered out of its contacts instead.
class Box2DBoard final : public b2ContactListener {
public:
    Box2DBoard() {
        world_.SetContactListener(this);
        const b2BodyDef tilesDef;
        tiles_ = world_.CreateBody(&tilesDef);
        for (int x = 0; x < BoardSize; ++x)
            for (int z = 0; z < BoardSize; ++z) {
                const b2Vec2 at(static_cast<float>(x), static_cast<float>(z));
                if (IsWall(x, z, BoardSize)) {
                    AddStatic(at, 0.5f, WallBit, false);
                    continue;
                }
                AddStatic(at, 0.5f, FloorBit, false);
                AddStatic(at, 0.45f, MudBit, true);
            }
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.fixedRotation = true;
        def.position.Set(1, 1);
        runner_ = world_.CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(0.4f, 0.4f);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = 1;
        fixture.friction = 0;
        fixture.restitution = 0;
        fixture.filter.maskBits = WallBit | MudBit;
        runner_->CreateFixture(&fixture);
        runner_->SetLinearVelocity(b2Vec2(Speed, 0));
    }

    // The same fixed-step pattern as the engine's frame loop.
    void Frame() {
        time_ += FrameTime;
        while (stepped_ + Step <= time_ + 1e-9) {
            stepped_ += Step;
            world_.Step(static_cast<float>(Step), 8, 3);
            if (hitWall_) Turn();
        }
    }

    void BeginContact(b2Contact* contact) override {
        if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor())
            ++entries;
        else
            hitWall_ = true;
    }
    int64_t entries = 0;

private:
    static constexpr uint16_t WallBit = 1, FloorBit = 2, MudBit = 4;
    static constexpr double Step = 0.02f;

    void AddStatic(const b2Vec2& at, float half, uint16_t category, bool sensor) {
        b2PolygonShape shape;
        shape.SetAsBox(half, half, at, 0);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.isSensor = sensor;
        fixture.filter.categoryBits = category;
        tiles_->CreateFixture(&fixture);
    }

    void Turn() {
        hitWall_ = false;
        const b2Vec2 p = runner_->GetPosition();
        runner_->SetTransform(b2Vec2(eng::RoundHalfEven(p.x), eng::RoundHalfEven(p.y)), 0);
        const eng::Vec2 v = turns_.Next();
        runner_->SetLinearVelocity(b2Vec2(v.x, v.y));
    }

    b2World world_{b2Vec2(0, 0)};
    b2Body* tiles_ = nullptr;
    b2Body* runner_ = nullptr;
    Turns turns_;
    bool hitWall_ = false;
    double time_ = 0, stepped_ = 0;
};

void BoardFrameBox2D(benchmark::State& state) {
    Box2DBoard board;
    for (int i = 0; i < WarmUpFrames; ++i) board.Frame();
    const int64_t entered = board.entries;
    for (auto _ : state) board.Frame();
    state.counters["mud_entries_per_frame"] =
        static_cast<double>(board.entries - entered) / static_cast<double>(state.iterations());
}
BENCHMARK(BoardFrameBox2D)->Unit(benchmark::kMicrosecond);

// The processor time this thread has used: a turn that the machine hands to another program
// for a while is not charged for it.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Both boards in turns, so that both see the same machine state (clock speed, other programs'
// load), and both treated alike: each turn opens with a few untimed frames, since the first frame
// after a switch costs about 2 us more than the next ones, then ten seconds of play are timed as
// one batch, on this thread's processor time, so that neither a clock read nor a spell with
// another program on the core is charged to the frames. The figure is the median of the turns'
// ratios: one disturbed turn cannot sway it. Ours still runs a little slower here than in
// BoardFrame/64, and not for want of data in the caches: with Box2D's turns between, a simulated
// 1 MB cache sees ours miss it less than once in ten frames, and longer refills change nothing.
// What is left is most likely the rest of what Box2D leaves in the processor (branch history,
// address translations), which costs ours more than the other way round, ours doing ten times
// less work a frame; a game's other code does the same to its physics, so this is the figure the
// table takes.
void BoardFrameSpeedupOverBox2D(benchmark::State& state) {
    OurBoard ours;
    Box2DBoard theirs;
    for (int i = 0; i < WarmUpFrames; ++i) {
        ours.Frame();
        theirs.Frame();
    }
    constexpr int RefillFrames = 30, TimedFrames = 600;
    auto timeTurn = [](auto& board) {
        for (int i = 0; i < RefillFrames; ++i) board.Frame();
        const double start = ThreadSeconds();
        for (int i = 0; i < TimedFrames; ++i) board.Frame();
        return (ThreadSeconds() - start) * 1e6 / TimedFrames;
    };
    std::vector<double> ratios;
    double oursUs = 0, theirsUs = 0;
    for (auto _ : state) {
        const double oursTurn = timeTurn(ours);
        const double theirsTurn = timeTurn(theirs);
        oursUs += oursTurn;
        theirsUs += theirsTurn;
        ratios.push_back(theirsTurn / oursTurn);
    }
    const auto turns = static_cast<double>(state.iterations());
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
    state.counters["ours_us_per_frame"] = oursUs / turns;
    state.counters["box2d_us_per_frame"] = theirsUs / turns;
    state.counters["speedup"] = ratios[ratios.size() / 2];
}
BENCHMARK(BoardFrameSpeedupOverBox2D)->Unit(benchmark::kMillisecond);

#endif

} // namespace

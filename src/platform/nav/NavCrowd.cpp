/*
 * Keeps game agents and a Detour crowd in step. Update first sends each agent's position,
 * parameters and wishes to the crowd (SyncIn), then advances the simulation, then copies the
 * results to the transforms (SyncOut). Join and Leave tie an agent to a crowd slot through
 * crowdIndex_, which is negative while it has none. An agent moves between Idle, Moving and
 * Holding, and SyncMotion decides on the changes. written_ remembers the last position set here,
 * so that a difference from the transform shows a move made by the game.
 */
#include "platform/nav/NavCrowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"

namespace platform {

namespace {
constexpr float kArrived = 0.05f;       // closer than this to the goal counts as there
// Compared with a squared distance, so no square root is needed: 0.001 squared is 1e-6.
constexpr float kMovedSq = 1e-6f;       // a transform moved by the game, not by us (1 mm)
constexpr float kTurnMinSpeed = 0.05f;  // slower than this keeps the heading

// Detour takes three floats in a row, so this relies on x, y and z lying next to each other in
// Vector3.
const float* P(const Vector3& v) {
    return &v.x;
}
Vector3 V(const float* f) {
    return {f[0], f[1], f[2]};
}

// Sampling grids per avoidance quality, coarse to fine (Low, Medium, Good, High).
void SetAvoidance(dtCrowd& crowd) {
    static constexpr unsigned char kShape[4][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    for (int i = 0; i < 4; ++i) {
        // Starts from the crowd's own parameters, so that the fields not set below keep their
        // values.
        dtObstacleAvoidanceParams p = *crowd.getObstacleAvoidanceParams(0);
        p.velBias = 0.5f;
        p.adaptiveDivs = kShape[i][0];
        p.adaptiveRings = kShape[i][1];
        p.adaptiveDepth = kShape[i][2];
        crowd.setObstacleAvoidanceParams(i, &p);
    }
}
}  // namespace

NavCrowd::NavCrowd(dtNavMesh& mesh, const NavMeshSettings& settings) : settings_(settings) {
    crowd_ = dtAllocCrowd();
    if (!crowd_ || !crowd_->init(settings.crowdMaxAgents, settings.crowdMaxAgentRadius, &mesh)) {
        Log::Error("NavCrowd : could not create a crowd of ", settings.crowdMaxAgents, " agents");
        // A null crowd_ marks the failure; Nearest, Searching and Update test for it and do
        // nothing.
        dtFreeCrowd(crowd_);
        crowd_ = nullptr;
        return;
    }
    SetAvoidance(*crowd_);
}

NavCrowd::~NavCrowd() {
    dtFreeCrowd(crowd_);
}

bool NavCrowd::Nearest(const Vector3& p, const Vector3& extents, Vector3& out) const {
    if (!crowd_) return false;
    dtPolyRef ref = 0;
    float nearest[3];
    const dtNavMeshQuery* query = crowd_->getNavMeshQuery();
    // Detour can report success and still find no polygon, so the reference is tested too. On
    // failure `out` is left unchanged.
    if (dtStatusFailed(query->findNearestPoly(P(p), P(extents), crowd_->getFilter(0), &ref, nearest)) || !ref)
        return false;
    out = V(nearest);
    return true;
}

// Puts the agent on the nearest point of the mesh and takes a crowd slot for it. If there is no
// mesh nearby or no free slot it returns false, with the transform unmoved and crowdIndex_
// negative.
bool NavCrowd::Join(NavMeshAgent& a, const Vector3& position) {
    Vector3 start;
    if (!Nearest(position, settings_.placementExtents, start)) return false;
    dtCrowdAgentParams params;
    // Fields not set here, the update flags among them, start at zero; SyncParameters fills in the
    // flags.
    std::memset(&params, 0, sizeof(params));
    params.radius = a.radius;
    params.height = a.height;
    params.maxAcceleration = a.acceleration;
    params.maxSpeed = a.speed;
    // The ranges grow with the agent: a radius of 0.5 looks 6 units around for neighbours and 15
    // ahead to shorten its path. SyncParameters uses the same factors, so change both together.
    params.collisionQueryRange = a.radius * 12;
    params.pathOptimizationRange = a.radius * 30;
    params.separationWeight = 2;
    params.userData = &a;
    a.crowdIndex_ = crowd_->addAgent(P(start), &params);
    if (a.crowdIndex_ < 0) {
        Log::Error("NavCrowd : the crowd is full (", settings_.crowdMaxAgents,
                   " agents); raise crowdMaxAgents");
        return false;
    }
    ++active_;
    a.appliedSpeed_ = -1;  // parameters and motion are sent on the next update
    // Idle makes SyncMotion request the destination again, since a new slot knows nothing of the
    // old path.
    a.motion_ = NavMeshAgent::Motion::Idle;
    a.transform()->SetPosition(start);
    // Without this, the snap onto the mesh would look like a move by the game on the next update.
    a.written_ = start;
    a.velocity_ = Vector3(0);
    return true;
}

void NavCrowd::Leave(NavMeshAgent& a) {
    // Makes a second call harmless, and keeps active_ in balance with Join.
    if (a.crowdIndex_ < 0) return;
    if (crowd_) crowd_->removeAgent(a.crowdIndex_);
    a.crowdIndex_ = -1;
    a.motion_ = NavMeshAgent::Motion::Idle;
    a.velocity_ = Vector3(0);
    --active_;
}

// True while the path request is still queued or being computed. Holding agents are ruled out
// first, as they steer by velocity and have no path target.
bool NavCrowd::Searching(const NavMeshAgent& a) const {
    if (!crowd_ || a.crowdIndex_ < 0 || a.motion_ != NavMeshAgent::Motion::Moving) return false;
    const unsigned char state = crowd_->getAgent(a.crowdIndex_)->targetState;
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

void NavCrowd::Update(float dt, const std::vector<NavMeshAgent*>& agents) {
    if (!crowd_) return;
    for (NavMeshAgent* a : agents) {
        // Runs even when dt is 0, so moves and orders given during a pause already reach the
        // crowd.
        if (a->crowdIndex_ >= 0)
            SyncIn(*a);
        else
            Retry(*a);
    }
    if (dt <= 0) return;  // paused: nothing moves, nothing turns
    crowd_->update(dt, nullptr);
    // Agents that found no place on the mesh have no slot to read from.
    for (NavMeshAgent* a : agents)
        if (a->crowdIndex_ >= 0) SyncOut(*a, dt);
}

void NavCrowd::SyncIn(NavMeshAgent& a) {
    const Vector3 placed = a.transform()->position();
    const Vector3 moved = placed - a.written_;
    if (glm::dot(moved, moved) > kMovedSq) {  // the game moved the object: follow it
        Leave(a);
        // The old slot is already gone, so after a failed join there is no agent to look up below.
        if (!Join(a, placed)) return;
    }
    SyncParameters(a);
    // Looked up only now, because joining again may have given the agent another index.
    SyncMotion(a, *crowd_->getAgent(a.crowdIndex_));
}

// An agent left off the mesh tries again only once the game has moved it somewhere new.
void NavCrowd::Retry(NavMeshAgent& a) {
    const Vector3 placed = a.transform()->position();
    const Vector3 moved = placed - a.written_;
    if (glm::dot(moved, moved) <= kMovedSq) return;
    // Recorded before the attempt, so that a failure is not repeated on each update while the
    // object stays put.
    a.written_ = placed;
    Join(a, placed);
}

void NavCrowd::SyncParameters(NavMeshAgent& a) {
    // Braking uses remaining_ and the motion from the previous update, as SyncMotion runs after
    // this.
    float maxSpeed = a.speed;
    if (a.autoBraking && a.motion_ == NavMeshAgent::Motion::Moving) {
        // The speed from which `acceleration` stops the agent exactly at the stopping distance.
        const float left = std::max(0.0f, a.remaining_ - a.stoppingDistance);
        // From v² = 2ad: with acceleration 8 and 0.25 left, the limit is 2. The lower bound of a
        // tenth of the speed keeps the agent creeping in instead of stalling just short of its
        // goal.
        maxSpeed = std::clamp(std::sqrt(2 * a.acceleration * left), 0.1f * a.speed, a.speed);
    }
    // Braking changes the limit a little on each update, so differences up to 1% of the speed are
    // not sent. Join sets appliedSpeed_ to -1, which lies outside that margin and forces the first
    // send.
    if (std::abs(maxSpeed - a.appliedSpeed_) <= 0.01f * a.speed && a.acceleration == a.appliedAcceleration_ &&
        a.radius == a.appliedRadius_ && a.height == a.appliedHeight_ &&
        a.obstacleAvoidance == a.appliedAvoidance_)
        return;
    // Starts from the crowd's copy, which keeps the separation weight and the user data set in
    // Join.
    dtCrowdAgentParams params = crowd_->getAgent(a.crowdIndex_)->params;
    params.radius = a.radius;
    params.height = a.height;
    params.maxAcceleration = a.acceleration;
    params.maxSpeed = maxSpeed;
    params.collisionQueryRange = a.radius * 12;
    params.pathOptimizationRange = a.radius * 30;
    params.updateFlags =
        DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (a.obstacleAvoidance != NavAvoidanceQuality::None) {
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        // Less one gives the slot, 0 to 3, that SetAvoidance filled; None has no slot and leaves
        // the flag off.
        params.obstacleAvoidanceType = static_cast<unsigned char>(static_cast<int>(a.obstacleAvoidance) - 1);
    }
    crowd_->updateAgentParameters(a.crowdIndex_, &params);
    a.appliedSpeed_ = maxSpeed;
    a.appliedAcceleration_ = a.acceleration;
    a.appliedRadius_ = a.radius;
    a.appliedHeight_ = a.height;
    a.appliedAvoidance_ = a.obstacleAvoidance;
}

void NavCrowd::SyncMotion(NavMeshAgent& a, const dtCrowdAgent& ag) {
    using Motion = NavMeshAgent::Motion;
    const bool dirty = a.requestDirty_;
    // Cleared before the early returns, so one change of destination is looked at once.
    a.requestDirty_ = false;
    if (!a.hasDestination_) {
        if (a.motion_ != Motion::Idle) crowd_->resetMoveTarget(a.crowdIndex_);
        a.motion_ = Motion::Idle;
        return;
    }
    if (a.stopped_) {
        if (a.motion_ != Motion::Holding) Hold(a);
        return;
    }
    const float straight = glm::distance(V(ag.npos), a.destination_);
    // A failed request leaves the agent Idle, so it is tried again on each update while the
    // destination stands.
    if (a.motion_ == Motion::Idle) return RequestTarget(a);
    if (a.motion_ == Motion::Holding) {
        // Starting again needs more distance than stopping did, or the agent would flicker at the
        // edge. With a stopping distance of 0 it holds within 0.05 and leaves beyond 0.1; with 4
        // it leaves beyond 4.2.
        if (straight > a.stoppingDistance + std::max(kArrived * 2, 0.05f * a.stoppingDistance))
            RequestTarget(a);
        return;
    }
    // Moving: follow a destination that moved further than the path's tolerance for it.
    const float tolerance = std::max(0.1f, 0.05f * straight);
    // The tolerance is 5% of the distance but at least 0.1: 1 unit at 20 away. The comparison is
    // with the last requested point, so small shifts add up until they exceed it.
    if (dirty && glm::distance(a.destination_, a.requested_) > tolerance) return RequestTarget(a);
    // A partial path ends short of the destination, so reaching its end does not count as
    // arriving.
    const bool pathReady = ag.targetState == DT_CROWDAGENT_TARGET_VALID && !ag.partial;
    if (pathReady && a.remaining_ <= std::max(a.stoppingDistance, kArrived)) Hold(a);
}

void NavCrowd::RequestTarget(NavMeshAgent& a) {
    dtPolyRef ref = 0;
    float target[3];
    const dtNavMeshQuery* query = crowd_->getNavMeshQuery();
    query->findNearestPoly(P(a.destination_), crowd_->getQueryHalfExtents(), crowd_->getFilter(0), &ref,
                           target);
    // `ref` stays 0 when no polygon lies near the destination.
    if (!ref || !crowd_->requestMoveTarget(a.crowdIndex_, ref, target)) {
        a.motion_ = NavMeshAgent::Motion::Idle;
        return;
    }
    a.requested_ = a.destination_;
    a.motion_ = NavMeshAgent::Motion::Moving;
}

void NavCrowd::Hold(NavMeshAgent& a) {
    const float zero[3] = {0, 0, 0};
    // Replaces the path target with a wanted velocity of zero; going on again needs a new
    // RequestTarget.
    crowd_->requestMoveVelocity(a.crowdIndex_, zero);
    a.motion_ = NavMeshAgent::Motion::Holding;
}

float NavCrowd::RemainingAlongPath(const NavMeshAgent& a, const dtCrowdAgent& ag) const {
    // Without corners there is no path to measure yet, so the straight line stands in.
    if (ag.ncorners == 0) return glm::distance(V(ag.npos), a.destination_);
    float total = dtVdist(ag.npos, &ag.cornerVerts[0]);
    // Corners are stored as flat x, y, z triples, hence the factor 3. Legs of 3 and 4 plus an
    // unknown rest of 5 give 12.
    for (int i = 1; i < ag.ncorners; ++i)
        total += dtVdist(&ag.cornerVerts[(i - 1) * 3], &ag.cornerVerts[i * 3]);
    const float* last = &ag.cornerVerts[(ag.ncorners - 1) * 3];
    // Corners beyond the first few are not known yet: the rest is at least the straight line.
    if (!(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END))
        total += glm::distance(V(last), a.destination_);
    return total;
}

void NavCrowd::SyncOut(NavMeshAgent& a, float dt) {
    const dtCrowdAgent& ag = *crowd_->getAgent(a.crowdIndex_);
    const Vector3 position = V(ag.npos);
    a.velocity_ = V(ag.vel);
    a.remaining_ = a.motion_ == NavMeshAgent::Motion::Moving ? RemainingAlongPath(a, ag)
                                                             : glm::distance(position, a.destination_);
    Transform* t = a.transform();
    t->SetPosition(position);
    a.written_ = position;
    const Vector2 flat(a.velocity_.x, a.velocity_.z);
    // Direction is unreliable at very low speed, so the heading is kept.
    if (!a.updateRotation || glm::length(flat) < kTurnMinSpeed) return;
    const float current = math::EulerAngles(t->rotation()).y;
    // x comes first, so an angle of 0 faces +z and 90 faces +x.
    const float wanted = std::atan2(flat.x, flat.y) * math::kRad2Deg;
    // Takes the short way round: from 170 to -170 the difference of -340 becomes 20.
    const float delta = std::remainder(wanted - current, 360.0f);
    // At 120 degrees per second and 0.05 s the turn is limited to 6 degrees.
    const float step = std::clamp(delta, -a.angularSpeed * dt, a.angularSpeed * dt);
    // Pitch and roll are set to zero, so a tilt given by the game is lost while the agent turns.
    t->SetRotation(math::Euler(Vector3(0, current + step, 0)));
}

}  // namespace platform

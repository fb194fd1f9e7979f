/*
 * Keeps the tree of scene objects, wakes and stops components as objects turn active or inactive,
 * and works out world transforms by walking up the parents. An object is owned by its parent's
 * child list or by the world's root list; parent links are plain pointers. activeSelf_ is the
 * object's own switch, and activeInHierarchy_ caches it combined with its ancestors'. That cache
 * is refreshed over the subtree before components are told. Callbacks may destroy objects, so the
 * loops that run them go over copied lists of Refs.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/EngineWorld.h"
#include "engine/core/Log.h"
#include "engine/core/SceneChanges.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(this) {}

SceneObject::~SceneObject() {
    // Handles must read null before the children and components go, so that nothing run by their
    // destructors reaches this half-destroyed object through a Ref.
    MarkDead();
    // Children and components go with their object.
    children_.clear();
    components_.clear();
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
    SceneObject* raw = owned.get();
    if (parent) {
        raw->parent_ = parent;
        // Takes over the parent's cached state, so an object made under an inactive parent starts
        // inactive in the hierarchy.
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(owned));
        SceneChanges::Raise();
    } else {
        EngineWorld::Get().AddRoot(std::move(owned));
    }
    return raw;
}

// Copies the tree recursively. A child's SetActive at the end of its own copy wakes nothing,
// because the copy above it is still inactive; the outermost SetActive then wakes the whole tree
// at once. An original that is switched off gives a copy that is switched off.
SceneObject* SceneObject::Instantiate(const SceneObject& original, SceneObject* parent) {
    // Build the copy inactive, so that its components wake only once the whole tree is there.
    SceneObject* copy = Create(original.name_, parent);
    copy->activeSelf_ = false;
    copy->RefreshActiveInHierarchy();
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->transform_.localPosition_ = original.transform_.localPosition_;
    copy->transform_.localRotation_ = original.transform_.localRotation_;
    copy->transform_.localScale_ = original.transform_.localScale_;
    // The local fields above are written directly, so one Touch stands for all three.
    copy->transform_.Touch();
    for (const auto& c : original.components_) {
        if (!c->IsAlive() || c->destroyed_) continue;
        // A component whose Clone gives null is left out of the copy.
        if (auto clone = c->Clone()) {
            clone->enabled_ = c->enabled_;
            const Component& made = *clone;
            // The original's callback mask fits only a clone of exactly the same type. When Clone
            // returns another type, such as a base class whose Clone was inherited, all callbacks
            // are switched on.
            clone->callbacks_ =
                typeid(made) == typeid(*c) ? c->callbacks_ : static_cast<uint8_t>(Component::kAllCallbacks);
            copy->Attach(std::move(clone));
        }
    }
    for (const auto& child : original.children_) Instantiate(*child, copy);
    copy->SetActive(original.activeSelf_);
    return copy;
}

std::vector<SceneObject*> SceneObject::Roots() {
    std::vector<SceneObject*> out;
    for (auto& r : EngineWorld::Get().roots) out.push_back(r.get());
    return out;
}

// A plain name is searched at every depth; with a slash, the first part must name a root.
// "Arena/Net/Post" takes a root "Arena" and asks it for "Net/Post". If that fails, later roots of
// the same name are still tried. Inactive objects aren't found.
SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    auto slash = nameOrPath.find('/');
    for (auto& owned : EngineWorld::Get().roots) {
        SceneObject* root = owned.get();
        if (!root->activeInHierarchy() || root->destroying_) continue;
        if (slash != std::string_view::npos) {
            if (root->name_ == nameOrPath.substr(0, slash)) {
                SceneObject* found = root->FindChild(nameOrPath.substr(slash + 1));
                // FindChild also returns inactive objects, so activity is checked here.
                if (found && found->activeInHierarchy()) return found;
            }
            continue;
        }
        if (SceneObject* found = root->FindActiveByName(nameOrPath)) return found;
    }
    return nullptr;
}

// Depth first, parents before their children, skipping inactive subtrees.
SceneObject* SceneObject::FindActiveByName(std::string_view name) {
    // The object's own switch is enough: Find starts at active roots, and each level above has
    // passed this same test.
    if (!activeSelf_) return nullptr;
    if (name_ == name && !destroying_) return this;
    for (auto& c : children_)
        if (SceneObject* found = c->FindActiveByName(name)) return found;
    return nullptr;
}

void SceneObject::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    // The flag sits on the root, where IsPersistent reads it, so marking a child keeps its whole
    // tree.
    object->root()->persistent_ = true;
}

// Walks up because an object goes along with an ancestor that is being destroyed.
bool SceneObject::IsDestroyQueued() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o->destroyQueued_ || o->destroying_) return true;
    return false;
}

bool SceneObject::IsPersistent() const {
    const SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->persistent_;
}

// Updates the cached flags and runs no callbacks. PropagateActivation comes afterwards, so a
// component that wakes finds the flags of the whole subtree already right.
void SceneObject::RefreshActiveInHierarchy() {
    bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;  // nor does anything below change
    activeInHierarchy_ = now;
    for (auto& c : children_) c->RefreshActiveInHierarchy();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool before = activeInHierarchy();
    activeSelf_ = active;
    SceneChanges::Raise();
    RefreshActiveInHierarchy();
    bool after = activeInHierarchy();
    // Under an inactive parent only the object's own switch changes, and no component is told.
    if (before != after) PropagateActivation(after);
}

// Tells this object's components first, then its children's. The lists are copied as Refs because
// a callback may add, remove or destroy components and children, which would break a loop over the
// real lists.
void SceneObject::PropagateActivation(bool nowActive) {
    auto& w = EngineWorld::Get();
    Ref<SceneObject> self(this);
    std::vector<Ref<Component>> comps;
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.get();
        if (!c || c->destroyed_) continue;
        if (nowActive)
            w.ActivateComponent(c);
        else
            w.DeactivateComponent(c);
        // A callback may have destroyed this object, and its members can't be touched after that.
        if (!self) return;
    }
    std::vector<Ref<SceneObject>> kids;
    for (auto& k : children_) kids.emplace_back(k.get());
    for (auto& k : kids) {
        SceneObject* child = k.get();
        // A child that is switched off never was active through this object, so it has nothing to
        // wake or stop. The second test skips a child whose state a callback has changed
        // meanwhile.
        if (child && child->activeSelf_ && child->activeInHierarchy() == nowActive)
            child->PropagateActivation(nowActive);
    }
}

SceneObject* SceneObject::root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    // A loop in the tree would make the walks up the parents endless.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SetParent: " + name_ + " can't be placed under its own descendant");
        return;
    }
    // The world pose depends on the old ancestors, so it must be read before the object is
    // detached.
    Vector3 pos = transform_.position();
    Quaternion rot = transform_.rotation();
    Vector3 scale = transform_.lossyScale();
    bool wasActive = activeInHierarchy();
    auto& w = EngineWorld::Get();
    auto owned = w.Detach(this);
    if (!owned) return;
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(owned));
    } else {
        w.AddRoot(std::move(owned));
    }
    RefreshActiveInHierarchy();
    transform_.Touch();
    if (worldPositionStays) {
        transform_.SetPosition(pos);
        transform_.SetRotation(rot);
        // World scale is a product along the parents, so the local scale is the quotient: a world
        // scale of 6 under a parent of 2 gives 3. An axis where the parent's scale is 0 can't be
        // divided and keeps the world value.
        Vector3 ps = parent ? parent->transform_.lossyScale() : Vector3::one();
        transform_.localScale_ = {ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                                  ps.z != 0 ? scale.z / ps.z : scale.z};
    }
    bool nowActive = activeInHierarchy();
    // Comes last, so that callbacks see the object in its new place and pose.
    if (wasActive != nowActive) PropagateActivation(nowActive);
}

SceneObject* SceneObject::GetChild(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> out;
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

int SceneObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : EngineWorld::Get().roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    // The object is in neither its parent's list nor the roots; SetSiblingIndex then does nothing.
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : EngineWorld::Get().roots;
    int current = SiblingIndex();
    if (current < 0) return;
    auto owned = std::move(list[current]);
    list.erase(list.begin() + current);
    // The index counts places after the object is taken out, so it is the final position: moving A
    // to 1 in A, B, C gives B, A, C. A negative or too large index means last.
    if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
    list.insert(list.begin() + index, std::move(owned));
    // Compared after the index is adjusted, so sending the last object to the end doesn't count as
    // a change.
    if (index != current) SceneChanges::Raise();
}

// Follows the path one level at a time and takes the first child of each name. It doesn't go back
// to try a second child of the same name when the rest of the path fails. Inactive children are
// found, those being destroyed aren't.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty() && current) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (auto& c : current->children_)
            if (c->name_ == part && !c->destroying_) {
                next = c.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this object, and that gives null, not the object itself.
    return const_cast<SceneObject*>(current == this ? nullptr : current);
}

bool SceneObject::HoldsReadComponents() const {
    for (const auto& c : components_)
        if (c->ReadByViewers()) return true;
    for (const auto& child : children_)
        if (child->HoldsReadComponents()) return true;
    return false;
}

// An object counts as a child of itself; a null ancestor gives false.
bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

// Lists parents before their children. Without includeInactive, an object that is switched off
// drops its whole subtree; ancestors above the starting object aren't looked at.
void SceneObject::CollectSubtree(std::vector<SceneObject*>& out, bool includeInactive) {
    if (!includeInactive && !activeSelf_) return;
    out.push_back(this);
    for (auto& c : children_) c->CollectSubtree(out, includeInactive);
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    // Numbers rise across the whole world, so they give the order in which components were
    // attached.
    raw->order_ = ++EngineWorld::Get().lastOrder;
    components_.push_back(std::move(component));
    SceneChanges::Raise();
    // Comes after the owner, the order and the list entry are set, so the world is handed a
    // component that is fully in place.
    EngineWorld::Get().OnAttached(raw);
    return raw;
}

// The handles skip a component that an earlier handler destroyed. The second loop uses no member
// of this object, so a handler may destroy the object too.
void SceneObject::SendMessage(const std::string& method, const std::string& argument) {
    std::vector<Ref<Component>> comps;
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& r : comps)
        if (Component* c = r.get())
            EngineWorld::Get().Call(c, "OnMessage", [&] { c->OnMessage(method, argument); });
}

// True means that an active object of that name was found, not that a component acted on the
// message.
bool SendMessageTo(std::string_view objectName, const std::string& method, const std::string& argument) {
    SceneObject* o = SceneObject::Find(objectName);
    if (!o) return false;
    o->SendMessage(method, argument);
    return true;
}

// ---- transform ----------------------------------------------------------------------------------------

Transform* Transform::parent() const {
    return owner_->parent() ? &owner_->parent()->transform() : nullptr;
}

// Scales, rotates, then moves the point into the parent's space, and repeats up to the root.
// Unrotated at (5, 0, 0) with scale 2, the local point (1, 0, 0) becomes (7, 0, 0).
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse, starting from the root, so the recursion comes first. An axis
// scaled to 0 has lost its coordinate and gives 0 instead of dividing.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Transform* p = parent();
    Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    Vector3 v = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    return {localScale_.x != 0 ? v.x / localScale_.x : 0, localScale_.y != 0 ? v.y / localScale_.y : 0,
            localScale_.z != 0 ? v.z / localScale_.z : 0};
}

// Starts from the parent's space, as the object's own rotation and scale don't move its origin.
Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
    Touch();
}

Quaternion Transform::rotation() const {
    Transform* p = parent();
    // Normalizing at each level keeps rounding errors from building up down a deep tree.
    return p ? (p->rotation() * localRotation_).Normalized() : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
    Transform* p = parent();
    // World is parent * local, so the parent's inverse goes on the left. The inverse used holds
    // for unit quaternions, which rotation() provides for nested parents by normalizing.
    localRotation_ = (p ? Quaternion::Inverse(p->rotation()) * world : world).Normalized();
    Touch();
}

// Multiplies the scales axis by axis and ignores rotations, so it is exact only while no turned
// object sits under an uneven scale.
Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

void Transform::NothingScaleTurned() const {
    // Searches the whole subtree, inactive objects included, so that the count moves only if a
    // component that viewers read is affected.
    if (owner_ && owner_->HoldsReadComponents()) SceneChanges::Raise();
}

// The newest stamp among this transform and its ancestors, since a change to any of them shifts
// the world pose: own stamp 4 under a parent at 9 gives 9.
uint64_t Transform::ChangeStamp() const {
    uint64_t stamp = changed_;
    for (const Transform* t = parent(); t; t = t->parent()) stamp = std::max(stamp, t->changed_);
    return stamp;
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    Vector3 dir = worldTarget - position();
    // A target at the object's own position gives no direction, so the rotation stays as it is.
    if (dir.SqrMagnitude() > 0) SetRotation(Quaternion::LookRotation(dir, worldUp));
}

// ---- component ----------------------------------------------------------------------------------------

Component::~Component() {
    MarkDead();
    // A component that was never attached has no owner, and the world isn't asked to forget it.
    if (owner_) EngineWorld::Get().Forget(this);
}

Transform& Component::transform() const {
    return owner_->transform();
}

const std::string& Component::name() const {
    // The name is returned by reference, so a component without an owner needs a string that
    // outlives the call.
    static const std::string none;
    return owner_ ? owner_->name() : none;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    SceneChanges::Raise();
    // On an inactive object only the flag and the change count move; no callback runs.
    if (!owner_ || !owner_->activeInHierarchy() || destroyed_) return;
    if (enabled)
        EngineWorld::Get().ActivateComponent(this);
    else
        EngineWorld::Get().DeactivateComponent(this);
}

// Gives 0 when the component isn't active. The routine is then destroyed without having run a
// single line, because routines start suspended.
RoutineHandle Component::StartRoutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        Log::Warning("Routine couldn't be started because " + name() + " is not active");
        return 0;
    }
    return EngineWorld::Get().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    auto& w = EngineWorld::Get();
    for (auto& r : w.routines)
        if (r->id == handle && r->owner.get() == this) r->stopped = true;
    w.CompactRoutines();
}

void Component::StopAllRoutines() {
    EngineWorld::Get().StopRoutinesOf(this);
}

// Matches on the handle alone, so it also answers for a routine started on another component.
bool Component::IsRoutineRunning(RoutineHandle handle) const {
    for (auto& r : EngineWorld::Get().routines)
        if (r->id == handle && !r->stopped) return true;
    return false;
}

}  // namespace engine

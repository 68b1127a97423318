/*
 * Numbers entities from 1 upwards and clears the shared flag on destruction, which empties the
 * handles that watch it.
 */
#include "Engine/Scene/Entity.h"

namespace Quorvel {
namespace {

std::int64_t lastId = 0;

}  // namespace

Entity::Entity() : id_(++lastId), alive_(std::make_shared<bool>(true)) {}

Entity::~Entity() {
    Expire();
}

}  // namespace Quorvel

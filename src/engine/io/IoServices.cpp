/*
 * Builds the services from one configuration and publishes the instance through a pointer that the
 * free accessors read. The pointer is set after the members are built and cleared before they are
 * destroyed, so their constructors and destructors must not use the accessors.
 */
#include "engine/io/IoServices.h"

#include <cassert>

namespace engine {
namespace {

constexpr std::string_view kStoreName = "store.sqlite";

IoServices* living = nullptr;

IoServices& services() {
    assert(living != nullptr);
    return *living;
}

} // namespace

IoServices::IoServices(const Config& config)
    : m_files(config.assetRoots, config.writableFolder),
      m_store(config.writableFolder / kStoreName),
      m_random(config.seed ? *config.seed : std::random_device()()) {
    assert(living == nullptr);
    living = this;
}

IoServices::~IoServices() {
    living = nullptr;
}

bool IoServices::exists() {
    return living != nullptr;
}

Files& files() {
    return services().m_files;
}

Store& store() {
    return services().m_store;
}

Http& http() {
    return services().m_http;
}

Random& random() {
    return services().m_random;
}

} // namespace engine

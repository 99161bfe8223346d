#include "engine/storage/storage_module.h"

namespace engine {
namespace {
class StorageModule final : public Module {
 public:
  const char* name() const override { return "storage"; }
};
}  // namespace

std::unique_ptr<Module> make_storage_module() { return std::make_unique<StorageModule>(); }
}  // namespace engine

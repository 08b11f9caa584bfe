// Linked into every test executable: the address sanitizer's defaults for the
// tests (ASAN_OPTIONS still overrides them).
//
// The sanitizer keeps every distinct stack that allocated, for its reports,
// and never lets one go. Thirty frames reach from a window's allocation up
// into the test body, so each test's own lines make their stacks distinct:
// a window test's executable kept hundreds of megabytes of them a shard.
// Twelve frames still name the client code that allocated or freed.
#if defined(__SANITIZE_ADDRESS__)
#define VARNEL_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VARNEL_TEST_ASAN 1
#endif
#endif

#ifdef VARNEL_TEST_ASAN
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "malloc_context_size=12";
}
#endif

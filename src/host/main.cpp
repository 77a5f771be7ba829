#include "host/app_delegate.h"

int main(int argc, char** argv) {
    AppDelegate delegate{argc, argv};
    return delegate.run();
}

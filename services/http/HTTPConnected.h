#pragma once
// The connectivity test: starts a GET of the probe address and answers true
// as soon as the component reports a connection to the host, then aborts
// the request so that nothing of the page needs to arrive. A request that
// ends without a connection (no network, unknown host, refused, no answer
// within the component's time limit) answers false.
#include "common/runtime/MessageLoop.h"
#include "services/http/HttpComponent.h"

#include <memory>

namespace quillo::http {

class HTTPConnected {
public:
    HTTPConnected(const ComponentFactory& components, const QString& probeAddress);
    ~HTTPConnected();
    bool ConnectedToInternet();

private:
    void mHTTPWrapper_State();

    bool mConnected = false;
    std::unique_ptr<HttpComponent> mHTTPWrapper;
    std::shared_ptr<MessageLoop> mMessageLoop;
};

}  // namespace quillo::http

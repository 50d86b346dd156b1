#include "services/http/HTTPConnected.h"

#include "services/http/HttpLog.h"

namespace quillo::http {

HTTPConnected::HTTPConnected(const ComponentFactory& components, const QString& probeAddress)
    : mHTTPWrapper(components()), mMessageLoop(std::make_shared<MessageLoop>(context()))
{
    mHTTPWrapper->setTimeLimit(HttpComponent::kDefaultTimeLimit);
    mHTTPWrapper->setUrl(probeAddress);
    mHTTPWrapper->onState = [this] { mHTTPWrapper_State(); };
}

HTTPConnected::~HTTPConnected() { mHTTPWrapper->onState = nullptr; }

bool HTTPConnected::ConnectedToInternet()
{
    mConnected = false;
    try {
        mHTTPWrapper->get();
        mMessageLoop->EnterBlockingLoop();
    } catch (...) {
        // A failure while starting or waiting answers what was seen so far.
    }
    return mConnected;
}

void HTTPConnected::mHTTPWrapper_State()
{
    const int state = mHTTPWrapper->state();
    if (state == HttpComponent::httpConnected) {
        mConnected = true;
        mHTTPWrapper->abort();
    } else if (state == HttpComponent::httpCompleted) {
        mMessageLoop->ExitBlockingLoop();
    }
}

}  // namespace quillo::http

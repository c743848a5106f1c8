#pragma once

#include <string>

namespace platform::services {

// A web-page message handed to a share client: a title, a description, a small thumbnail and
// the link. A thumbnail is given one way, as the client takes it: an image of the app by name,
// the bytes of a picture file, or a picture file's local address.
struct WebPageMessage {
    std::string title;
    std::string description;
    std::string link;
    std::string thumbnailImageName;
    std::string thumbnailBytes;
    std::string thumbnailPath;
    // Weibo only: the post's own text beside the page, and the page object's id.
    std::string text;
    std::string objectId;
};

// One message a client handed over, with where it was sent.
template <class Scene>
struct SentShare {
    WebPageMessage message;
    Scene scene;
};

}  // namespace platform::services

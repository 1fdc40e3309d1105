#pragma once

#include "net/web/web_connector.h"

/// A request chain: sends one list of requests in turn, then another all at once, and removes its node when all are
/// answered. After a failure it offers to start over. This base has no requests, and only waits for idle queues.
class WWWLoader : public Component {
public:
    /// Makes an endpoint on the chain's node; null is passed over.
    using MakeRequest = WWWData* (*)(Node&);

    /// Starts the chain that a scene change calls for. The handle is empty once it is done, or when none is needed.
    static Handle<Node> StartFor(std::string_view prevScene, std::string_view nextScene);
    /// Whether that change calls for a chain at all, with requests to send or none.
    static bool IsCalledFor(std::string_view prevScene, std::string_view nextScene);
    template <class T>
    static Handle<Node> Start() {
        Node& node = Node::Create(TypeName(typeid(T)));
        node.Add<T>().Init();
        return node;
    }
    /// For the lists: `AddInTurn({Make<WWWGetGuide>})`.
    template <class T>
    static WWWData* Make(Node& node) {
        return &node.Add<T>();
    }

    void Init();
    /// Hears every answer of the main queue.
    void Ack(const WWWData& www, WebOutcome outcome);
    void setRetryMaxCount(int count) { _retryMaxCount = count; }

protected:
    virtual void AddData() {}
    virtual void AddAsyncData() {}
    /// When all is answered. It may add requests, and `CompletedLoad2` follows when those are answered too.
    virtual void CompletedLoad() {}
    virtual void CompletedLoad2() {}

    void AddInTurn(const List<MakeRequest>& requests) { Append(_LoadDataList, requests); }
    void AddInTurn(WWWData& request) { _LoadDataList.Add(&request); }
    void AddTogether(const List<MakeRequest>& requests) { Append(_asyncLoadDataList, requests); }
    /// Halts the chain, and offers to start over while it may.
    void Retry(const std::string& className, WebOutcome failure);

private:
    void Append(List<Handle<WWWData>>& list, const List<MakeRequest>& requests);
    void EndNetCheck(bool isResult);
    Routine Load();
    /// One step of sending; true while there is something to send or to wait for.
    bool Req();
    void AsyncReq();
    void ReleaseReq();
    void Restart();

    List<Handle<WWWData>> _LoadDataList;
    List<Handle<WWWData>> _asyncLoadDataList;
    /// Of the list in turn, the requests sent and those answered well in this pass.
    int _reqCount = 0;
    int _ackCount = 0;
    /// 1 once the list that goes together has been sent in this pass.
    int _asyncReqCount = 0;
    bool _isProcessRetry = false;
    int _retryMaxCount = 3;
    int _retryCount = 0;
    std::int64_t _loadingStartTime = 0;
};
